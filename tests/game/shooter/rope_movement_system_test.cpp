// The flight of a hook: along the straight line as its reach timer runs,
// turning towards the tapped point, and waiting at its end point.

#include "game/shooter/rope_movement_system.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ecs/d_time.hpp"
#include "foundation/math/float_math.hpp"
#include "game/anchoring/rope_detection_system.hpp"
#include "platform/core/player.hpp"
#include "platform/physics/rigidbody.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using plat::Quaternion;
using plat::Vector3;

class RopeMovementSystemTest : public LevelPlayTest {
 protected:
  /// A spare hook sent from (0, 5, -10) along +x to (4, 5, -10) in 0.2 s, aimed at
  /// a point 1 further on; nothing anchors it.
  Entity Launch() {
    Play();
    System<RopeDetectionSystem>().active = false;
    const Entity hook = Hook(0, 1);
    plat::Transform& t = TransformOf(hook);
    t.gameObject().getComponent<plat::Rigidbody>()->setIsKinematic(true);
    t.setPositionAndRotation(start, Quaternion::identity());
    RopeMovementComp m;
    m.shooter = Shooter(0);
    m.startPos = start;
    m.endPos = end;
    m.reachTimer = NuvakLib::Utils::Timer(0.2f);
    m.hit.point = end + Vector3{1, 0, 0};
    hook.AddComponent(m);
    return hook;
  }
  const Vector3 start{0, 5, -10};
  const Vector3 end{4, 5, -10};
};

TEST_F(RopeMovementSystemTest, TheHookFliesTheLineInItsReachTimeAndWaitsAtItsEnd) {
  const Entity hook = Launch();
  const float dt = plat::Player::virtualFrameTime();
  int done = 0;
  for (const int n : {1, 6, 11, 12, 30}) {
    frames(n - done);
    done = n;
    const float t = std::min(1.0f, static_cast<float>(n) * dt / 0.2f);
    EXPECT_NEAR(Vector3::distance(TransformOf(hook).position(), start + (end - start) * t), 0.0f, 1e-4f)
        << "after " << n << " frames";
  }
  EXPECT_EQ(TransformOf(hook).position(), end);
  EXPECT_TRUE(hook.HasComponent<RopeMovementComp>()) << "only the anchoring ends a flight";
}

TEST_F(RopeMovementSystemTest, TheHookTurnsTowardsTheTappedPointAtSharpness50) {
  const Entity hook = Launch();
  // From facing +z to facing +x, 90 degrees: each frame covers LerpT(dt, 50) of the rest.
  frames(1);
  const float share = Nuvak::NuvakLib::Math::FloatMath::LerpT(Nuvak::Ecs::DTime::deltaTime, 50.0f);
  EXPECT_NEAR(Vector3::angle(TransformOf(hook).forward(), {1, 0, 0}), 90.0f * (1.0f - share), 0.01f);
  frames(10);
  EXPECT_LT(Vector3::angle(TransformOf(hook).forward(), {1, 0, 0}), 0.1f);
}

}  // namespace
}  // namespace TheGame::Scripts::test
