// Capture-mode anchoring on the capture fixture level: a tapped hook arrives,
// is joined to the body it hit and becomes a solid dynamic body without
// handing its fragments to the building; the anchoring that completes a
// shooter's set tags that hook for the pull, re-arms the shooter and plays the
// one-pull animation a second later; a hit without a body is retried with a
// short ray every frame, with a warning each time.

#include "game/capture/cpi_detection_fix_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bridge/physics/rigidbody_comp.hpp"
#include "game/capture/cpi_detection_fix_comp.hpp"
#include "game/capture/cpi_pull_tag.hpp"
#include "game/capture/cpi_reload_comp.hpp"
#include "game/capture/rope_pull_check_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "shell/constants/animation_constants.hpp"
#include "shell/constants/physics_layers.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/capture/capture_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using cpiScripts::CpiDetectionFixComp;
using cpiScripts::CpiPullTag;
using cpiScripts::CpiReloadComp;
using cpiScripts::RopePullCheckComp;
using Nuvak::Ecs::Entity;
using plat::Vector3;

// Helpers for checking the result of an anchoring: the warnings logged, the hook's physics body
// and the shooter's animation.
class CpiAnchoringTest : public CaptureTest {
 protected:
  int Warnings() {
    // Counts over the whole log so far, so a test has to compare with a count it took earlier.
    return static_cast<int>(
        std::count_if(log().lines().begin(), log().lines().end(), [](const base::LogLine& l) {
          return l.level == base::LogLevel::Warning && l.text == "AAAAAAAAAAAA";
        }));
  }
  static plat::Rigidbody& BodyOf(Entity hook) {
    return *hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
                .yondraRigidbody;
  }
  static bool InOnePull(Entity shooter) {
    // Both models must be in the state; one of them alone does not count.
    const ShooterComp& sc = shooter.GetComponent<ShooterComp>();
    return InState(ModelAnimator(sc.characterModel), AnimationConstants::Character_OnePull_State()) &&
           InState(ModelAnimator(sc.gunModel), AnimationConstants::Gun_OnePull_State());
  }
};

// Fires both hooks of one shooter in turn. The first shot shows what each anchoring does to the
// hook itself, and that it starts no pull while the set is incomplete; the second shows what
// completing the set adds.
TEST_F(CpiAnchoringTest, TheHookThatCompletesItsShooterIsJoinedToItsHitAndTaggedForThePull) {
  PlayerData::SetDestructionRadiusLevel(1);  // radius 2
  PlayCapture();
  const Entity first = Hook(0, 0);
  ASSERT_TRUE(FireAndAnchor(0, -0.5f, 1.0f));
  EXPECT_FALSE(first.HasComponent<RopeMovementComp>());
  EXPECT_FALSE(first.HasComponent<CpiDetectionFixComp>());
  EXPECT_EQ(ShooterOf(0).ropeCount, 1);

  const ThrewRopeComp& threw = first.GetComponent<ThrewRopeComp>();
  const Vector3 at = TransformOf(first).position();
  EXPECT_EQ(threw.shooter, Shooter(0));
  EXPECT_EQ(threw.controller, Controller());
  // The rope is one unit longer than the straight distance from shooter to hook, so a hook
  // anchored 14 away gets a pullDistance of 15.
  EXPECT_NEAR(threw.pullDistance, Vector3::distance(TransformOf(Shooter(0)).position(), at) + 1.0f, 1e-4f);
  EXPECT_FALSE(threw.pullHarsh);
  ASSERT_FALSE(threw.pullingShards.empty());
  for (const auto& shard : threw.pullingShards)
    EXPECT_EQ(shard->gameObject().layer(), PhysicsLayers::DestructableLayer());
  EXPECT_TRUE(Settings().building->hookedCols.empty()) << "the activators break the building";

  const auto* joint = TransformOf(first).gameObject().getComponent<plat::HingeJoint>();
  // The checks on the joint and its body are assertions because the lines after them dereference
  // both.
  ASSERT_NE(joint, nullptr);
  ASSERT_TRUE(joint->connectedBody());
  EXPECT_EQ(joint->connectedBody()->gameObject().layer(), PhysicsLayers::DestructableLayer())
      << "the tapped fragment";
  EXPECT_TRUE(joint->useSpring());
  EXPECT_EQ(joint->spring().spring, 100.0f);
  EXPECT_EQ(joint->spring().damper, 70.0f);
  EXPECT_EQ(joint->spring().targetPosition, 0.0f);
  EXPECT_TRUE(joint->enableCollision());
  EXPECT_FALSE(BodyOf(first).isKinematic());
  EXPECT_FALSE(TransformOf(first).gameObject().getComponent<plat::Collider>()->isTrigger());

  // The first of two hooks: no pull, no reload.
  frames(1);
  // The frame before this gives the systems time to react to the anchoring, so the missing
  // components mean that no pull was started, not that it was still to come.
  EXPECT_FALSE(first.HasComponent<RopePullCheckComp>());
  EXPECT_FALSE(first.HasTag<CpiPullTag>());
  EXPECT_FALSE(Shooter(0).HasComponent<CpiReloadComp>());

  const Entity second = Hook(0, 1);
  ASSERT_TRUE(FireAndAnchor(0, 0.5f, 2.0f));
  frames(1);
  EXPECT_TRUE(second.HasTag<CpiPullTag>());
  EXPECT_FALSE(first.HasTag<CpiPullTag>()) << "only the hook that completed the set is pulled";
  ASSERT_TRUE(Shooter(0).HasComponent<CpiReloadComp>());
  EXPECT_EQ(Shooter(0).GetComponent<CpiReloadComp>().shooter, Shooter(0));
  EXPECT_EQ(Manager().State, LevelController::States::Game) << "no destruction state in capture mode";

  // With the frame above this makes 51 frames since the anchoring, still under a second at 60
  // frames a second. The wait below allows 30 more, up to 81 frames or 1.35 seconds, so the
  // animation has to start soon after the second is over.
  frames(50);
  EXPECT_FALSE(InOnePull(Shooter(0))) << "the pull animation waits a second";
  EXPECT_TRUE(runUntil([] { return InOnePull(Shooter(0)); }, 30));
}

// Puts the detection component straight on a hook, without a shot, so that each case controls both
// the hit it starts with and its distance from the building.
TEST_F(CpiAnchoringTest, AHitWithoutABodyIsRetriedWithAShortRayEveryFrame) {
  struct Case {
    std::string name;
    float distance;  // of the hook from the building's front
    bool groundHit;  // else an empty hit
    bool anchors;
  };
  // The distances lie on both sides of the ray's reach: from 2.5 it still finds the building, from
  // 5 it no longer does.
  const Case cases[] = {
      {"empty hit, building within the ray", 2.0f, false, true},
      {"static ground hit, building within the ray", 2.5f, true, true},
      {"building beyond the ray", 5.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads the level anew, so the hook is unused and the shooter's ropeCount starts
    // from zero again.
    PlayCapture();
    const Entity hook = Hook(0, 1);
    TransformOf(hook).setPosition({0.0f, 1.0f, BuildingFrontZ - c.distance});
    CpiDetectionFixComp fix;
    fix.endPos = {0.0f, 1.0f, 0.0f};
    fix.shooter = Shooter(0);
    if (c.groundHit) {
      // Cast from one unit above the ground straight down, this yields a hit that has a collider
      // but no body. The name check makes sure that nothing else lay in the way.
      ASSERT_TRUE(plat::Physics::raycast({0, 1, -3}, Vector3::down(), fix.hit, 5.0f));
      ASSERT_EQ(fix.hit.collider->gameObject().name(), "Ground");
    }
    hook.AddComponent(fix);
    // Taken after the level is loaded, so warnings from earlier cases do not count.
    const int before = Warnings();

    frames(1);
    // The first frame still works with the hit given above, which has no body, so every case logs
    // one warning here, even those that anchor later.
    EXPECT_EQ(Warnings(), before + 1);
    frames(4);
    if (c.anchors) {
      // Four more frames bring no further warning, because the hit found by the retry has a body
      // and the hook anchors on it.
      EXPECT_EQ(Warnings(), before + 1) << "one retry found the building";
      ASSERT_TRUE(hook.HasComponent<ThrewRopeComp>());
      EXPECT_EQ(ShooterOf(0).ropeCount, 1);
      const auto* joint = TransformOf(hook).gameObject().getComponent<plat::HingeJoint>();
      ASSERT_NE(joint, nullptr);
      EXPECT_EQ(joint->connectedBody()->gameObject().layer(), PhysicsLayers::DestructableLayer());
    } else {
      // One warning from the first frame and four from the frames after it make five; the
      // component stays on the hook, so the retries go on.
      EXPECT_EQ(Warnings(), before + 5) << "a warning every frame";
      EXPECT_TRUE(hook.HasComponent<CpiDetectionFixComp>());
      EXPECT_FALSE(hook.GetComponent<CpiDetectionFixComp>().hit.collider) << "the ray's empty hit";
      EXPECT_EQ(ShooterOf(0).ropeCount, 0);
    }
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
