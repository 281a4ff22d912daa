#pragma once
// A level with the physics-event systems driven by hand (fixed steps, then the
// producers' PreUpdate) over scenes built in code.

#include <gtest/gtest.h>

#include "bridge/framework_types.hpp"
#include "bridge/physics/collision_system.hpp"
#include "bridge/physics/physics_system.hpp"
#include "bridge/physics/trigger_system.hpp"
#include "bridge/physics/trigger_system2d.hpp"
#include "ecs/d_time.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {

using namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration;
using plat::Vector3;

class PhysicsEventsTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    RegisterFrameworkTypes();
    StartLevel([this](Level& l) {
      triggers = &l.Add<TriggerSystem>();
      triggers2D = &l.Add<TriggerSystem2D>();
      collisions = &l.Add<CollisionSystem>();
      physics = &l.Add<PhysicsSystem>();
    });
    DTime::fixedDeltaTime = 0.02f;
  }

  /// Sets the object up as a new entity.
  Entity Bind(plat::GameObject& object) {
    if (object.getComponent<GameObjectEntity>() == nullptr) object.addComponent<GameObjectEntity>();
    const Entity e = level->world.NewEntity();
    object.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
    return e;
  }
  /// n fixed steps.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics->FixedUpdate();
  }
  /// The producers' turn at the start of a frame update.
  void Produce() {
    triggers->PreUpdate();
    triggers2D->PreUpdate();
    collisions->PreUpdate();
  }
  /// A ball with a dynamic body, no gravity, moving at the velocity.
  static plat::GameObject& Ball(const char* name, Vector3 at, Vector3 velocity, float radius = 0.25f) {
    plat::GameObject& ball =
        plat::testkit::SceneBuilder(name)
            .at(at)
            .add<plat::SphereCollider>([radius](plat::SphereCollider& s) { s.setRadius(radius); })
            .add<plat::Rigidbody>([](plat::Rigidbody& b) { b.setUseGravity(false); })
            .build();
    ball.getComponent<plat::Rigidbody>()->setVelocity(velocity);
    return ball;
  }

  TriggerSystem* triggers = nullptr;
  TriggerSystem2D* triggers2D = nullptr;
  CollisionSystem* collisions = nullptr;
  PhysicsSystem* physics = nullptr;
};

}  // namespace BridgeTest
