#pragma once
// A world whose entities are bound to scene objects built in code, for the
// tween tests; expectations on poses with a small tolerance.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bridge/tween/time_line.hpp"
#include "bridge/tween/tween_comp.hpp"
#include "bridge/tween/tween_factory.hpp"
#include "bridge/tween/tween_system.hpp"
#include "ecs/d_time.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {

using namespace Nuvak::Tween;
using LoopType = TimeLine::LoopType;
using plat::Quaternion;
using plat::Vector3;

inline void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

/// Equal rotations (q and -q count as one).
inline void ExpectSameRotation(Quaternion expected, Quaternion actual, float toleranceDegrees = 0.05f) {
  EXPECT_LE(Quaternion::angle(expected, actual), toleranceDegrees);
}

class TweenTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<TweenComp, HealthComp>();
    StartLevel([this](Level& l) { tweenSystem = &l.Add<TweenSystem>(); });
  }

  /// A new object at the position, bound to a new entity.
  Entity Spawn(Vector3 position = Vector3::zero(), const std::string& name = "Box") {
    plat::GameObject& object = plat::testkit::SceneBuilder(name).at(position).add<GameObjectEntity>().build();
    const Entity e = level->world.NewEntity();
    object.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
    return e;
  }
  static plat::Transform& TransformOf(Entity e) { return *e.GetComponent<TransformComp>().transform; }

  /// One TweenSystem update of dt seconds.
  void Step(float dt) {
    DTime::deltaTime = dt;
    tweenSystem->Update();
  }

  TweenSystem* tweenSystem = nullptr;
};

}  // namespace BridgeTest
