// The capture-mode camera on a spline of two straight curves of 20: the move's
// length from the first camera stop, the wait for key 2, the step per frame
// of DTime x speed x half a mean curve, and the end of the move.

#include "game/capture/cpi_camera_movement_system.hpp"

#include <gtest/gtest.h>

#include "bridge/extensions/entity_extensions.hpp"
#include "game/capture/cpi_cam_comp.hpp"
#include "tests/game/capture/capture_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using cpiScripts::CpiCamComp;
using plat::Vector3;
using States = LevelController::States;

// Seven control points this far apart make two cubic curves that share point 3, where x = -20 + 3
// x 20/3 = 0, the place of FirstStop. Even spacing on one line also keeps the motion along each
// curve uniform, so distances can be checked by hand.
constexpr float Third = 20.0f / 3.0f;
const Vector3 SplineStart{-20.0f, 4.0f, -12.0f};
const Vector3 FirstStop{0.0f, 4.0f, -12.0f};

class CpiCameraMovementSystemTest : public CaptureTest {
 protected:
  // The points and the speed go into the scene before it plays. The scene's camMoveDuration
  // arrives as CpiCamComp::speed, so a larger value makes a faster move.
  void PlayWithSpeed(float speed) {
    PlayCapture([speed](plat::Json& scene) {
      plat::Json points = plat::Json::array();
      for (int i = 0; i < 7; ++i) points.push_back({-20.0f + Third * static_cast<float>(i), 4.0f, -12.0f});
      ComponentOf(Node(scene, "spline"), "BezierSpline")["points"] = points;
      ComponentOf(Node(scene, "controller"), "ControllerSerialized")["component"]["camMoveDuration"] = speed;
    });
  }
  static Nuvak::Ecs::Entity Camera() { return Settings().camEntity->entity; }
  static plat::Transform& CameraTransform() { return TransformOf(Camera()); }
  // The component marks a move that is not finished, so this is also true while the camera still
  // waits for key 2.
  static bool Moving() { return Camera().HasComponent<CpiCamComp>(); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(Vector3::distance(actual, expected), 0.0f, tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(CpiCameraMovementSystemTest, KeyTwoWalksTheCameraToTheFirstStopAtHalfAMeanCurvePerSpeedUnit) {
  PlayWithSpeed(2.0f);
  ASSERT_TRUE(Moving());
  const CpiCamComp& k = Camera().GetComponent<CpiCamComp>();
  EXPECT_FLOAT_EQ(k.speed, 2.0f);
  EXPECT_NEAR(k.remainingDistance, 20.0f, 0.1f) << "the length of the first curve, up to stop 3";

  frames(30);
  ExpectNear(CameraTransform().position(), SplineStart, 1e-4f);
  EXPECT_FALSE(Camera().GetComponent<CpiCamComp>().canMove) << "nothing moves before key 2";

  // 1/60 x 2 x (40 / 2 curves x 0.5) = 1/3 per frame; the camera shows the
  // walker's place of the frame before.
  const float step = 1.0f / 3.0f;
  PressKey(plat::KeyCode::Alpha2);
  ExpectNear(CameraTransform().position(), SplineStart, 1e-4f);
  // The key's frame already moved the walker once. After two more frames it has made three steps
  // and the camera, one frame behind, shows two.
  frames(2);
  ExpectNear(CameraTransform().position(), SplineStart + Vector3{2.0f * step, 0.0f, 0.0f}, 1e-3f);
  ExpectNear(Settings().camWalker.currentPos, SplineStart + Vector3{3.0f * step, 0.0f, 0.0f}, 1e-3f);
  const Vector3 look = (Settings().camLookAt->position() - CameraTransform().position()).normalized();
  ExpectNear(CameraTransform().forward(), look, 1e-4f);

  // Counts the key's frame and the two after it. The limit of 200 ends the loop if the move never
  // finishes.
  int moving = 3;
  while (Moving() && moving < 200) {
    frames(1);
    ++moving;
  }
  EXPECT_NEAR(moving, 61, 2) << "20 / (1/3) steps and the last short one";
  // The camera may stop short by a remainder of up to 0.1 and by the one step it trails the
  // walker.
  ExpectNear(CameraTransform().position(), FirstStop, 0.1f + step);
  const Vector3 stopped = CameraTransform().position();
  PressKey(plat::KeyCode::Alpha2);
  frames(5);
  EXPECT_EQ(CameraTransform().position(), stopped) << "a finished move does not start again";
}

TEST_F(CpiCameraMovementSystemTest, AFirstStepOfAtMostATenthEndsTheMoveAtOnce) {
  PlayWithSpeed(0.5f);  // 1/60 x 0.5 x 10: about 0.083
  PressKey(plat::KeyCode::Alpha2);
  EXPECT_FALSE(Moving());
  ExpectNear(CameraTransform().position(), SplineStart, 1e-4f);
  ExpectNear(Settings().camWalker.currentPos, SplineStart, 1e-4f);  // the walker did not walk
}

TEST_F(CpiCameraMovementSystemTest, KeyTwoOutsideGameDoesNothing) {
  PlayWithSpeed(2.0f);
  // The requested state needs a frame to take effect, so the key must come after it.
  Manager().newState = States::Paused;
  frames(1);
  PressKey(plat::KeyCode::Alpha2);
  frames(5);
  EXPECT_FALSE(Camera().GetComponent<CpiCamComp>().canMove);
  ExpectNear(CameraTransform().position(), SplineStart, 1e-4f);

  Manager().newState = States::Game;
  frames(1);
  // The press made while paused was not kept, so a new one is needed. With its own frame and five
  // more the camera shows five steps of 1/3, about 1.67, past the limit of 1.
  PressKey(plat::KeyCode::Alpha2);
  frames(5);
  EXPECT_GT(CameraTransform().position().x, SplineStart.x + 1.0f);
}

}  // namespace
}  // namespace TheGame::Scripts::test
