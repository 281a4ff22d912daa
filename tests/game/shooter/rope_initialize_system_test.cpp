// Firing on the fixture level: the rope's point count from the tap distance,
// the flight set up from the hook's pose and scale, the reload of the next
// hook, and the effects and fire states.

#include "game/shooter/rope_initialize_system.hpp"

#include <gtest/gtest.h>

#include "bridge/extensions/entity_extensions.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/physics/collider.hpp"
#include "shell/constants/animation_constants.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using plat::Vector3;

// Fires hooks of shooter 0 on a started level and reads back what the shot wrote: the hook's own
// components, the shooter's ropeIx and reload component, and the effect and animator states.
// Whatever a test changes, be it the level file, a scale or the particle system, has to be in
// place before the shot, because the values are taken over as the hook is fired. One test needs no
// level and checks the point count alone.
class RopeInitializeSystemTest : public LevelPlayTest {};

TEST_F(RopeInitializeSystemTest, TheRopeGetsOneAndAHalfTimesTheTapDistanceInPointsOf175) {
  struct Case {
    float distance;
    int points;
  };
  // 1.5 x 7 / 1.75 = 6 exactly; 8 gives 6.86, rounded up.
  const Case cases[] = {{7, 6}, {8, 7}, {3.5f, 3}, {0.01f, 1}, {0, 0}};
  // The small cases show the rounding: 3.5 gives exactly 3, 0.01 gives about 0.0086 and still gets
  // one point, and 0 gets none.
  for (const Case& c : cases)
    EXPECT_EQ(RopeInitializeSystem::SegmentCountFor(c.distance), c.points) << c.distance;
}

TEST_F(RopeInitializeSystemTest, AFiredHookLeavesTheGunForTheHitAndTheNextOneStartsReloading) {
  Play();
  const Entity hook = Hook(0, 0);
  auto& muzzle = TransformOf(Shooter(0)).gameObject().addComponent<plat::ParticleSystem>();
  ShooterOf(0).vfx = &muzzle;
  plat::Transform& model = *hook.GetComponent<RopeParentComp>().gfx;
  // A size other than 1, so that the reload's originalSize can be traced to this model.
  model.setLocalScale({1.5f, 1.5f, 1.5f});
  // Copied before the shot, since the hook is detached and in flight afterwards and its position
  // no longer tells where it started.
  const Vector3 mounted = TransformOf(hook).position();

  FireAt(-0.5f, 1.0f);
  // Firing moved the shooter to the archetype with RopeReloadComp: look it up again.
  const ShooterComp& sc = ShooterOf(0);
  ASSERT_EQ(sc.ropeIx, 1);
  EXPECT_EQ(TransformOf(hook).parent(), nullptr) << "detached";
  EXPECT_TRUE(TransformOf(hook).gameObject().getComponent<plat::Collider>()->isTrigger());

  const RopeMovementComp& m = hook.GetComponent<RopeMovementComp>();
  EXPECT_EQ(m.shooter, Shooter(0));
  EXPECT_LT(Vector3::distance(m.startPos, mounted), 1e-5f) << "it flies from where it was";
  EXPECT_EQ(m.hit.point, sc.ropeHit.point);
  EXPECT_EQ(m.hitNormal, sc.ropeHit.normal);
  EXPECT_FLOAT_EQ(m.reachTimer.Duration(), 0.3f) << "the controller's reach time";
  // The distance runs from the shooter, not from the hook. Despite its name, segmentLength holds
  // the number of points.
  const float distance = Vector3::distance(TransformOf(Shooter(0)).position(), sc.ropeHit.point);
  EXPECT_EQ(hook.GetComponent<RopeParentComp>()
                .verletEntity.GetComponent<RopeVerlet::RopeVerletComp>()
                .segmentLength,
            RopeInitializeSystem::SegmentCountFor(distance));

  ASSERT_TRUE(Shooter(0).HasComponent<RopeReloadComp>());
  const RopeReloadComp& reload = Shooter(0).GetComponent<RopeReloadComp>();
  EXPECT_EQ(reload.rope, Hook(0, 1));
  EXPECT_EQ(reload.originalSize, Vector3(1.5f, 1.5f, 1.5f)) << "the fired hook's model size";
  EXPECT_EQ(reload.ropeParent, sc.ropeEndTransform);
  EXPECT_FLOAT_EQ(reload.scaleDownTimer.Duration(), 0.2f);
  EXPECT_FLOAT_EQ(reload.scaleUpTimer.Duration(), 0.2f);

  EXPECT_TRUE(muzzle.isPlaying());
  EXPECT_TRUE(InState(ModelAnimator(sc.characterModel), AnimationConstants::Character_fire_State()));
  EXPECT_TRUE(InState(ModelAnimator(sc.gunModel), AnimationConstants::Gun_fire_State()));

  // The last hook starts no reload.
  ASSERT_TRUE(FireWhenReady(0, 0.5f, 2.0f));
  // The shooter is looked up afresh, because losing RopeReloadComp moves it to another archetype
  // again. With ropeIx at 2, both hooks are used up.
  EXPECT_EQ(ShooterOf(0).ropeIx, 2);
  EXPECT_FALSE(Shooter(0).HasComponent<RopeReloadComp>());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(RopeInitializeSystemTest, ABiggerHookStopsFartherOutFromTheSurface) {
  struct Case {
    float scaleX;
    float out;
  };
  // Both rows follow scaleX / 1.75: 1.75 gives 1 and 3.5 gives 2.
  const Case cases[] = {{1.75f, 1.0f}, {3.5f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaleX);
    // Each case restarts the level, so hook 0 is mounted and unfired again.
    Play();
    TransformOf(Hook(0, 0)).setLocalScale({c.scaleX, 1, 1});
    FireAt(-0.5f, 1.0f);
    const RopeMovementComp& m = Hook(0, 0).GetComponent<RopeMovementComp>();
    const Vector3 offset = m.endPos - m.hit.point;
    EXPECT_NEAR(offset.magnitude(), c.out, 1e-5f);
    // Two unit vectors have a dot product of 1 only when they point the same way, so an end point
    // behind the surface would give -1.
    EXPECT_NEAR(Vector3::dot(offset.normalized(), m.hit.normal), 1.0f, 1e-5f) << "along the hit normal";
  }
}

TEST_F(RopeInitializeSystemTest, AShooterWithOneHookNeverReloads) {
  WriteLevel("OneHook", [](plat::Json& scene) {
    ComponentOf(Node(scene, "upgrades"), "UpgradeSettingsMono")["upgradeSettings"]["hookValues"] = {1};
  });
  Play("OneHook");
  FireAt(-0.5f, 1.0f);
  // The first shot is also the last one here, so ropeIx 1 already points past the only hook.
  EXPECT_EQ(ShooterOf(0).ropeIx, 1);
  EXPECT_FALSE(Shooter(0).HasComponent<RopeReloadComp>());
}

}  // namespace
}  // namespace TheGame::Scripts::test
