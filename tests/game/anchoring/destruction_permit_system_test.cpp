// The start of the destruction on the fixture level (two shooters of two
// hooks): only the anchoring of a shooter's last hook while every shooter has
// fired all its hooks starts it.

#include "game/anchoring/destruction_permit_system.hpp"

#include <gtest/gtest.h>

#include "bridge/physics/rigidbody_comp.hpp"
#include "game/camera/camera_initialize_tag.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/physics/collider.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using States = LevelController::States;

// Hooks are addressed as Hook(shooter, index), both from 0, so Hook(0, 1) is the last hook of the
// first shooter. The helpers read a hook's body, collider and components directly, to show its
// condition apart from the controller's state.
class DestructionPermitSystemTest : public LevelPlayTest {
 protected:
  static bool Kinematic(Entity hook) {
    return hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
        .yondraRigidbody->isKinematic();
  }
  static bool Trigger(Entity hook) {
    return TransformOf(hook).gameObject().getComponent<plat::Collider>()->isTrigger();
  }
  // ThrewRopeComp is the mark of an anchored hook; a flying one carries RopeMovementComp instead.
  static bool Anchored(Entity hook) { return hook.HasComponent<ThrewRopeComp>(); }
};

TEST_F(DestructionPermitSystemTest, TheFirstShootersLastAnchoringWaitsAndTheSecondsStartsTheDestruction) {
  Play();
  ASSERT_TRUE(FireWhenReady(0, -0.5f, 1.0f));
  ASSERT_TRUE(FireWhenReady(0, 0.5f, 2.0f));
  // The permit of the first shooter's last anchoring goes without effect.
  ASSERT_TRUE(runUntil([] { return Anchored(Hook(0, 1)); }));
  EXPECT_EQ(ShooterOf(0).ropeCount, 2);
  EXPECT_FALSE(Controller().HasTag<DestructionPermitTag>()) << "taken off in the frame it came";
  // One more frame shows that the permit has no delayed effect either: the state stays Game and
  // the anchored hook stays kinematic.
  frames(1);
  EXPECT_EQ(Manager().State, States::Game);
  EXPECT_TRUE(Kinematic(Hook(0, 0)));

  ASSERT_TRUE(FireWhenReady(1, -0.5f, 2.0f));
  ASSERT_TRUE(FireWhenReady(1, 0.5f, 1.0f));
  ASSERT_TRUE(runUntil([] { return Anchored(Hook(1, 1)); }));
  // newState is the request and State the state in force. The request, the camera tag and the
  // freed hooks all appear in the frame of the anchoring, while State follows one frame later.
  EXPECT_EQ(Manager().newState, States::Destruction) << "decided in the frame of the anchoring";
  EXPECT_EQ(Manager().State, States::Game);
  EXPECT_TRUE(Controller().HasTag<CameraInitializeTag>());
  // The start frees the hooks of both shooters, not just the one whose anchoring set it off.
  for (int s = 0; s < 2; ++s)
    for (int h = 0; h < 2; ++h) {
      EXPECT_FALSE(Kinematic(Hook(s, h)));
      EXPECT_FALSE(Trigger(Hook(s, h)));
    }
  frames(1);
  EXPECT_EQ(Manager().State, States::Destruction);
}

TEST_F(DestructionPermitSystemTest, TheDestructionStartsWhileAnEarlierShootersLastHookStillFlies) {
  Play();
  ASSERT_TRUE(FireWhenReady(0, -0.5f, 1.0f));
  ASSERT_TRUE(FireWhenReady(0, 0.5f, 2.0f));
  // The first shooter's last hook crawls: its flight takes a minute.
  Hook(0, 1).GetComponent<RopeMovementComp>().reachTimer.duration = 60.0f;
  ASSERT_TRUE(FireWhenReady(1, -0.5f, 2.0f));
  ASSERT_TRUE(FireWhenReady(1, 0.5f, 1.0f));
  ASSERT_TRUE(runUntil([] { return Manager().State == States::Destruction; }));
  // The hook must still be in flight here; had it anchored already, its standing still would prove
  // nothing.
  ASSERT_TRUE(Hook(0, 1).HasComponent<RopeMovementComp>());
  const plat::Vector3 where = TransformOf(Hook(0, 1)).position();
  // The component alone does not move the hook: it remains attached through these frames while the
  // position holds.
  frames(30);
  EXPECT_TRUE(Hook(0, 1).HasComponent<RopeMovementComp>()) << "flight and anchoring are over with Game";
  EXPECT_FALSE(Anchored(Hook(0, 1)));
  EXPECT_LT(plat::Vector3::distance(TransformOf(Hook(0, 1)).position(), where), 0.05f)
      << "it stays where it was";
}

}  // namespace
}  // namespace TheGame::Scripts::test
