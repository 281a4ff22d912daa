// The start of camera moves on the fixture spline (7 control points in a line
// along x from -3 to 3, 6 units long): each move walks the in-curve distance of
// the sample at or before its stop; the last stop turns the shooters.

#include "game/camera/camera_initialize_system.hpp"

#include <gtest/gtest.h>

#include "game/camera/camera_movement_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "shell/constants/animation_constants.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

class CameraInitializeSystemTest : public LevelPlayTest {
 protected:
  static CameraMovementComp& Move() {
    return Settings().camEntity->entity.GetComponent<CameraMovementComp>();
  }
  /// Starts a move and returns its whole distance (what is left plus the first step).
  static float StartMove() {
    const float walked = Settings().camWalker.currentDistance + Settings().camWalker.currentCurveIdx * 3.0f;
    Controller().AddTag<CameraInitializeTag>();
    frames(1);
    const float now = Settings().camWalker.currentDistance + Settings().camWalker.currentCurveIdx * 3.0f;
    return Move().remainingDistance + (now - walked);
  }
  static float CameraX() { return Settings().camEntity->transform().position().x; }
};

TEST_F(CameraInitializeSystemTest, EachMoveEndsShortOfItsStopByTheShortfallsOfTheMovesSoFar) {
  Play();
  ASSERT_EQ(C().camStopIx, 3);
  const float first = StartMove();
  EXPECT_EQ(Move().speed, 2.0f) << "the controller's camMoveDuration";
  EXPECT_EQ(Move().spline, Settings().camSpline);
  EXPECT_EQ(C().camStopIx, 6);
  const float shortOfJoint3 = 3.0f - first;
  EXPECT_GE(shortOfJoint3, 0.0f);
  EXPECT_LT(shortOfJoint3, NuvakPlugins::Spline::BezierSpline::SamplePointGapLength);
  ASSERT_TRUE(runUntil([] { return !CameraMoving(); }));
  EXPECT_NEAR(CameraX(), -3.0f + first, 1e-4f);

  // The last stop: in-curve distance on the second curve, from where the first move ended.
  const float second = StartMove();
  EXPECT_EQ(C().camStopIx, 6) << "the last control point stays";
  ASSERT_TRUE(runUntil([] { return !CameraMoving(); }));
  EXPECT_NEAR(3.0f - CameraX(), shortOfJoint3 + (3.0f - second), 1e-4f);
  EXPECT_GT(3.0f - second, 0.0f);
}

TEST_F(CameraInitializeSystemTest, TheMoveToTheLastStopTurnsEveryShooter) {
  Play();
  C().camStopIx = 6;
  Controller().AddTag<CameraInitializeTag>();
  frames(1);
  for (int s = 0; s < 2; ++s) {
    const ShooterComp& sc = ShooterOf(s);
    EXPECT_TRUE(ModelAnimator(sc.characterModel)
                    .getNextAnimatorStateInfo(0)
                    .isName(AnimationConstants::Character_Turn_StateName));
    EXPECT_TRUE(ModelAnimator(sc.gunModel)
                    .getNextAnimatorStateInfo(0)
                    .isName(AnimationConstants::Gun_Turn_StateName));
  }
  frames(4);  // 0.1 of the turn's 0.5 s
  EXPECT_TRUE(
      InState(ModelAnimator(ShooterOf(1).characterModel), AnimationConstants::Character_Turn_State()));
}

TEST_F(CameraInitializeSystemTest, ANewMoveReplacesARunningOneFromWhereTheCameraIs) {
  Play();
  StartMove();
  frames(10);
  const float walkedSoFar = Settings().camWalker.currentDistance;
  ASSERT_GT(walkedSoFar, 0.0f);
  const float second = StartMove();
  EXPECT_EQ(C().camStopIx, 6);
  ASSERT_TRUE(runUntil([] { return !CameraMoving(); }));
  EXPECT_NEAR(CameraX(), -3.0f + walkedSoFar + second, 1e-4f) << "the rest of the first move is dropped";
}

}  // namespace
}  // namespace TheGame::Scripts::test
