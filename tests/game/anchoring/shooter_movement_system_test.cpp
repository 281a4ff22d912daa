// The walk-back in Destruction on the fixture level: the shooters wait for the
// camera, walk back as their move timer runs with their models asked for the
// pull loop, and go back to idle at the end.

#include "game/anchoring/shooter_movement_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/camera/camera_movement_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "platform/core/player.hpp"
#include "shell/constants/animation_constants.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using plat::Vector3;

class ShooterMovementSystemTest : public LevelPlayTest {
 protected:
  void PlayDestruction() {
    Play();
    Manager().newState = LevelController::States::Destruction;
  }
  static plat::Animator& Character(int shooter) { return ModelAnimator(ShooterOf(shooter).characterModel); }
  static plat::Animator& Gun(int shooter) { return ModelAnimator(ShooterOf(shooter).gunModel); }
  static bool AskedToPull(int shooter) {
    return Character(shooter).getBool(AnimationConstants::isPull_Bool()) &&
           Gun(shooter).getBool(AnimationConstants::isPull_Bool());
  }
};

TEST_F(ShooterMovementSystemTest, TheShootersWalkBackInTheirMoveTimeAndTurnBackToIdleAtTheEnd) {
  PlayDestruction();
  // Turned, as at the last camera stop: the pull bool takes them into the pull loop.
  for (int s = 0; s < 2; ++s) {
    Character(s).play(AnimationConstants::Character_Turn_State());
    Gun(s).play(AnimationConstants::Gun_Turn_State());
  }
  const Vector3 start{-2, 0, -6};
  const Vector3 end{-2, 0, -11};  // 5 back along -forward
  const float dt = plat::Player::virtualFrameTime();
  int n = 0;
  while (Shooter(0).HasComponent<ShooterMovementComp>() && n < 200) {
    frames(1);
    ++n;
    const float t = std::min(1.0f, static_cast<float>(n) * dt / 2.0f);
    ASSERT_NEAR(Vector3::distance(TransformOf(Shooter(0)).position(), start + (end - start) * t), 0.0f, 1e-4f)
        << "frame " << n;
    if (n == 1) {
      EXPECT_TRUE(AskedToPull(0) && AskedToPull(1));
    }
    if (n == 30) {
      ASSERT_TRUE(InState(Character(0), AnimationConstants::Character_pullLoop_State()));
      ASSERT_TRUE(InState(Gun(0), AnimationConstants::Gun_pullLoop_State()));
      // In the loop nobody asks again.
      Character(0).setBool(AnimationConstants::isPull_Bool(), false);
    }
    if (n > 30 && Shooter(0).HasComponent<ShooterMovementComp>()) {
      EXPECT_FALSE(Character(0).getBool(AnimationConstants::isPull_Bool()));
    }
  }
  // Less than 0.1 from the end point: over, 0.1 x 2 s before the timer ends.
  EXPECT_EQ(n, 118);
  EXPECT_LT(Vector3::distance(TransformOf(Shooter(0)).position(), end), 0.1f);
  EXPECT_FALSE(Shooter(1).HasComponent<ShooterMovementComp>());
  EXPECT_TRUE(Character(0).isInTransition(0));
  EXPECT_TRUE(Character(0).getNextAnimatorStateInfo(0).isName(AnimationConstants::Character_Idle_StateName));
  EXPECT_TRUE(Gun(1).getNextAnimatorStateInfo(0).isName(AnimationConstants::Gun_Idle_StateName));
  frames(7);  // 0.1 of the idle state's 1 s
  EXPECT_TRUE(ModelsIdle(Shooter(0)));
  EXPECT_TRUE(ModelsIdle(Shooter(1)));
  EXPECT_TRUE(AskedToPull(1)) << "the bool stays set";
}

TEST_F(ShooterMovementSystemTest, TheShootersWaitWhileTheCameraMoves) {
  PlayDestruction();
  CameraMovementComp move;
  move.spline = Settings().camSpline;
  move.remainingDistance = 1.0f;
  move.speed = 2.0f;
  Settings().camEntity->entity.AddComponent(move);
  int moving = 0;
  while (CameraMoving() && moving < 120) {
    EXPECT_EQ(TransformOf(Shooter(0)).position(), Vector3(-2, 0, -6));
    EXPECT_FALSE(AskedToPull(0));
    frames(1);
    ++moving;
  }
  EXPECT_GT(moving, 10);
  frames(1);
  EXPECT_TRUE(AskedToPull(0));
  EXPECT_LT(TransformOf(Shooter(0)).position().z, -6.0f);
}

}  // namespace
}  // namespace TheGame::Scripts::test
