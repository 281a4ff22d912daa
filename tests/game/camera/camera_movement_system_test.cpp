// Driving a camera move: the pace of speed half mean curve lengths per second,
// the camera placed where the walker stood and looking at camLookAt, and the
// end of the move once nothing is left.

#include "game/camera/camera_movement_system.hpp"

#include <gtest/gtest.h>

#include "game/camera/camera_movement_comp.hpp"
#include "platform/core/player.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using plat::Vector3;

class CameraMovementSystemTest : public LevelPlayTest {
 protected:
  /// A spline of two straight curves of 10 along x, from (-10, 4, -12).
  void PlayLongSpline() {
    WriteLevel("Long", [](plat::Json& scene) {
      plat::Json& spline = ComponentOf(Node(scene, "spline"), "BezierSpline");
      spline["points"] = plat::Json::array();
      for (int i = 0; i <= 6; ++i) spline["points"].push_back({-10.0 + 20.0 * i / 6.0, 4, -12});
    });
    Play("Long");
  }
  static void StartMove(float distance, float speed) {
    CameraMovementComp move;
    move.spline = Settings().camSpline;
    move.remainingDistance = distance;
    move.speed = speed;
    Settings().camEntity->entity.AddComponent(move);
  }
  static plat::Transform& Camera() { return Settings().camEntity->transform(); }
  /// The walker's distance from the spline's start (its curves are 10 long).
  static float Walked() {
    return static_cast<float>(Settings().camWalker.currentCurveIdx) * 10.0f +
           Settings().camWalker.currentDistance;
  }
};

TEST_F(CameraMovementSystemTest, SpeedTwoOnCurvesOfTenWalksTenUnitsASecond) {
  PlayLongSpline();
  ASSERT_NEAR(Settings().camSpline->totalLength, 20.0f, 1e-3f);
  StartMove(100.0f, 2.0f);
  frames(1);
  const float dt = plat::Player::virtualFrameTime();
  EXPECT_NEAR(Walked(), 10.0f * dt, 1e-5f);
  EXPECT_NEAR(Vector3::distance(Camera().position(), {-10, 4, -12}), 0.0f, 1e-5f)
      << "the camera shows the walker's place from before the step";
  frames(59);
  EXPECT_NEAR(Walked(), 10.0f, 1e-3f) << "one second";
  const Vector3 toLookAt = (Settings().camLookAt->position() - Camera().position()).normalized();
  EXPECT_NEAR(Vector3::dot(Camera().forward(), toLookAt), 1.0f, 1e-5f);
}

TEST_F(CameraMovementSystemTest, TheMoveEndsTheFrameAfterItsDistanceIsUsedUp) {
  PlayLongSpline();
  StartMove(1.0f, 2.0f);
  // 1 unit at 10 per second: 6 frames of walking, then the frame that ends it.
  frames(6);
  ASSERT_TRUE(CameraMoving());
  EXPECT_NEAR(Walked(), 1.0f, 1e-5f);
  EXPECT_EQ(Settings().camEntity->entity.GetComponent<CameraMovementComp>().remainingDistance, 0.0f);
  frames(1);
  EXPECT_FALSE(CameraMoving());
  EXPECT_EQ(Camera().position(), Settings().camWalker.currentPos);
  EXPECT_NEAR(Camera().position().x, -9.0f, 1e-4f);
}

}  // namespace
}  // namespace TheGame::Scripts::test
