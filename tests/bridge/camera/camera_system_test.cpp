// The follower camera rig: start placement, the pull-back that brings see
// boxes into view, and the frame-by-frame following.

#include "bridge/camera/camera_system.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ecs/d_time.hpp"
#include "platform/math/mathf.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using namespace Nuvak::CameraSystems;
using plat::Quaternion;
using plat::Vector3;

class CameraSystemTest : public BridgeTest {
 protected:
  // The base set-up comes first because it resets the type registry and DTime: types registered or
  // a delta set before it would be lost. StartLevel stops after PreAwake, so each test calls Start
  // and LateUpdate itself and decides how many frames pass. The fixed 1/60 s step is what the
  // worked numbers in the tests below rest on.
  void SetUp() override {
    BridgeTest::SetUp();
    Register<CameraComp, CamTargetFollowComp, CamTargetFollowLookComp, CamTargetLookComp, CamTargetSeeComp>();
    RegisterTags<FollowerCamTagComp>();
    StartLevel([this](Level& l) { system = &l.Add<CameraSystem>(); });
    DTime::deltaTime = 1.0f / 60.0f;
  }

  static plat::Transform& TransformOf(Entity e) { return *e.GetComponent<TransformComp>().transform; }

  // Carries only the follower tag and no Camera, which is enough for the tests of following and
  // looking; the see-box tests use CameraEntity instead.
  Entity FollowerCamera(Vector3 position = Vector3::zero()) {
    const Entity e = Bound(position);
    e.AddTag<FollowerCamTagComp>();
    return e;
  }
  /// A camera entity at the origin looking along +z with a 60 degree opening both ways.
  Entity CameraEntity(bool orthographic = false) {
    const Entity e = Bound();
    plat::Camera& camera = TransformOf(e).gameObject().addComponent<plat::Camera>();
    camera.setFieldOfView(60.0f);
    camera.setAspect(1.0f);
    camera.setOrthographic(orthographic);
    e.AddComponent(CameraComp{{}, camera});
    return e;
  }
  Entity See(Vector3 position, Vector3 size) {
    const Entity e = Bound(position);
    // Starts from Default() so that the fields other than size keep their usual values.
    CamTargetSeeComp see = CamTargetSeeComp::Default();
    see.size = size;
    e.AddComponent(see);
    return e;
  }

  CameraSystem* system = nullptr;
};

// The result is the largest signed distance behind the plane. With the floor facing up, heights 2
// and 1 give -1: the nearest point still has 1 unit to spare. Heights 2, -3 and -0.5 give 3, set
// by the lowest point alone, and a point on the plane gives 0.
TEST_F(CameraSystemTest, MinNecessaryMovementIsHowFarTheWorstPointIsBehindThePlane) {
  const plat::Plane floor(Vector3::up(), 0.0f);
  struct Case {
    std::vector<Vector3> points;
    float expected;
  };
  const std::vector<Case> cases = {
      {{{0, 2, 0}, {5, 1, 0}}, -1.0f},
      {{{0, 2, 0}, {0, -3, 0}, {1, -0.5f, 0}}, 3.0f},
      {{{0, 0, 0}}, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CameraSystem::MinNecessaryMovement(floor, c.points), c.expected);
}

// Start turns the target's local offset and rotation into a world pose: target (1, 0, 0) plus the
// turned offset (-3, 2, 0) is (-2, 2, 0). It also stores the turned offset in camOffset, which
// LateUpdate later adds to the target's position to get its goal.
TEST_F(CameraSystemTest, StartPlacesTheCameraFromItsTargetsTheLastOneWinning) {
  const Entity camera = FollowerCamera();
  const Entity target = Bound({1.0f, 0.0f, 0.0f});
  TransformOf(target).setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
  CamTargetFollowComp follow = CamTargetFollowComp::Default();
  follow.camInitLocalPos = {0.0f, 2.0f, -3.0f};
  follow.camInitLocalRotation = Quaternion::euler(10.0f, 0.0f, 0.0f);
  target.AddComponent(follow);
  system->Start();
  // (0, 2, -3) in a frame turned 90 degrees about y is (-3, 2, 0).
  EXPECT_EQ(TransformOf(camera).position(), (Vector3{-2.0f, 2.0f, 0.0f}));
  EXPECT_EQ(TransformOf(camera).rotation(), Quaternion::euler(10.0f, 90.0f, 0.0f));
  EXPECT_EQ(target.GetComponent<CamTargetFollowComp>().camOffset, (Vector3{-3.0f, 2.0f, 0.0f}));

  // The first target stays in the world, so the second Start has both to apply and the pose left
  // at the end is the follow-look one. This target is unrotated at z = 5, so a camera at (0, 8.5,
  // -10) means a default local offset of (0, 8.5, -15).
  const Entity lookTarget = Bound({0.0f, 0.0f, 5.0f});
  lookTarget.AddComponent(CamTargetFollowLookComp::Default());
  system->Start();
  EXPECT_EQ(TransformOf(camera).position(), (Vector3{0.0f, 8.5f, -10.0f}));
  EXPECT_EQ(TransformOf(camera).rotation(), Quaternion::euler(28.0f, 0.0f, 0.0f));
}

TEST_F(CameraSystemTest, SeeBoxesPullTheCameraBackUntilTheyAreInView) {
  const Entity camera = CameraEntity();
  // At z = 9, the near face of this box, the view reaches 9 x tan 30 = 5.2 units to each side, far
  // more than the box's 1, so no movement is needed.
  See({0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f});
  system->Start();
  EXPECT_EQ(TransformOf(camera).position(), Vector3::zero()) << "already in view";

  // A point 1 unit outside the left plane of a 60 degree opening: back by 1 / sin 30.
  const float s = std::sin(30.0f * plat::Mathf::deg2Rad);
  const float c = std::cos(30.0f * plat::Mathf::deg2Rad);
  const Vector3 onLeftPlane{-10.0f * s / c, 0.0f, 10.0f};
  // (c, 0, s) is the left plane's inward normal, so subtracting it puts the point exactly 1 unit
  // outside. Each unit the camera moves back along z gains sin 30 = 0.5 units against that plane,
  // hence 2 units back. The zero size makes all corners of the box one point, so no other corner
  // can ask for more.
  See(onLeftPlane - Vector3{c, 0.0f, s}, Vector3::zero());
  system->Start();
  EXPECT_EQ(TransformOf(camera).position(), (Vector3{0.0f, 0.0f, -2.0f}));
}

// The box at x = 30 would be well outside a 60 degree view at z = 10, so a perspective camera
// would have to move. Two cameras take part in a single Start, which shows that the message is
// logged once for both and not once per camera.
TEST_F(CameraSystemTest, OrthographicCameraIsNotPulledBackAndThatIsLoggedOnce) {
  const Entity first = CameraEntity(true);
  const Entity second = CameraEntity(true);
  See({30.0f, 0.0f, 10.0f}, Vector3::one());
  system->Start();
  EXPECT_EQ(TransformOf(first).position(), Vector3::zero());
  EXPECT_EQ(TransformOf(second).position(), Vector3::zero());
  EXPECT_EQ(log().count("parallel frustum planes"), 1);
}

TEST_F(CameraSystemTest, FollowingASteadilyMovingTargetSettlesAtTheDistanceWhereTheSpeedsMatch) {
  const Entity camera = FollowerCamera();
  const Entity target = Bound();
  CamTargetFollowComp follow = CamTargetFollowComp::Default();
  follow.camInitLocalRotation = Quaternion::identity();
  target.AddComponent(follow);
  system->Start();
  const float v = 30.0f;  // camMinSpeed 20 + d x 2 = 30 at d = 5
  const auto moveTarget = [&] {
    TransformOf(target).setPosition(TransformOf(target).position() +
                                    Vector3{v * DTime::deltaTime, 0.0f, 0.0f});
  };
  // Each frame the target adds 30 / 60 = 0.5 units to the gap d and the camera takes off (20 + 2d)
  // / 60. The difference from 5 therefore shrinks by a factor of 29/30 a frame, and after 600
  // frames it is far below the 1e-3 tolerance.
  for (int frame = 0; frame < 600; ++frame) {
    moveTarget();
    system->LateUpdate();
  }
  // The distance the camera's step sees: after the target's move of the frame.
  moveTarget();
  const Vector3 goal = TransformOf(target).position() + target.GetComponent<CamTargetFollowComp>().camOffset;
  EXPECT_NEAR(Vector3::distance(TransformOf(camera).position(), goal), 5.0f, 1e-3f);
}

TEST_F(CameraSystemTest, CameraWithinOneStepOfItsGoalLandsOnIt) {
  const Entity camera = FollowerCamera();
  const Entity target = Bound();
  CamTargetFollowComp follow = CamTargetFollowComp::Default();
  // Set by hand because Start is not called here; it would place the camera and overwrite the
  // offset.
  follow.camOffset = {0.0f, 1.0f, 0.0f};
  target.AddComponent(follow);
  // 20 units a second at 1/60 s: a third of a unit is just within one step.
  TransformOf(camera).setPosition({0.0f, 1.0f + 1.0f / 3.0f - 1e-4f, 0.0f});
  system->LateUpdate();
  EXPECT_EQ(TransformOf(camera).position(), (Vector3{0.0f, 1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(TransformOf(camera).position().y, 1.0f);
}

// One LateUpdate applies both components of the same target, follow-look first and follow second,
// each moving the camera by its own step. From z = -40 the first step is 80 / 60, to about -38.67;
// the second starts there with 28.67 units left and moves about 1.29, to about -37.38. If both
// steps were taken from the original distance, the result would be about -37.33, outside the
// tolerance.
TEST_F(CameraSystemTest, FollowMovesOnFromTheFollowLookPoseAndKeepsItsRotation) {
  const Entity camera = FollowerCamera({0.0f, 0.0f, -40.0f});
  const Entity target = Bound();
  CamTargetFollowLookComp followLook = CamTargetFollowLookComp::Default();
  followLook.camLocalPos = {0.0f, 0.0f, -10.0f};
  target.AddComponent(followLook);
  CamTargetFollowComp follow = CamTargetFollowComp::Default();
  follow.camOffset = {0.0f, 0.0f, -10.0f};
  target.AddComponent(follow);
  system->LateUpdate();
  // Follow-look: 30 units from its goal, a step of (20 + 30 x 2) / 60; then follow: 30 - 4/3 units
  // from the same goal, a step of (20 + (30 - 4/3) x 2) / 60.
  const float afterFollowLook = -40.0f + (20.0f + 30.0f * 2.0f) / 60.0f;
  const float afterFollow = afterFollowLook + (20.0f + (-10.0f - afterFollowLook) * 2.0f) / 60.0f;
  EXPECT_NEAR(TransformOf(camera).position().z, afterFollow, 1e-4f);
  // (250 + angle x 5) / 60 is more than the whole way: the follow-look goal rotation.
  EXPECT_EQ(TransformOf(camera).rotation(), Quaternion::euler(28.0f, 0.0f, 0.0f));
}

// The camera first faces +z and the target lies along +x, 90 degrees away. A fraction of 6 / 60 =
// 0.1 turns it by 9 degrees and leaves 81. With the default speeds the fraction covers the whole
// remaining turn, so the second LateUpdate ends exactly on the goal.
TEST_F(CameraSystemTest, LookTargetTurnsTheCameraTowardsIt) {
  const Entity camera = FollowerCamera();
  const Entity target = Bound({10.0f, 0.0f, 0.0f});
  CamTargetLookComp look;
  look.camMinRotationSpeed = 6.0f;  // a tenth of the way at 1/60 s
  target.AddComponent(look);
  system->LateUpdate();
  const Quaternion goal = Quaternion::lookRotation(Vector3::right());
  EXPECT_NEAR(Quaternion::angle(TransformOf(camera).rotation(), goal), 81.0f, 1e-2f);
  target.GetComponent<CamTargetLookComp>() = CamTargetLookComp::Default();
  system->LateUpdate();
  EXPECT_EQ(TransformOf(camera).rotation(), goal);
}

// The other entity is bound to an object but has no follower tag, so it must stay where it is. The
// untouched camOffset shows that Start does not even prepare the target when there is no camera to
// follow it.
TEST_F(CameraSystemTest, WithoutAFollowerCameraTheTargetsMoveNothing) {
  const Entity other = Bound({0.0f, 0.0f, -40.0f});
  const Entity target = Bound();
  target.AddComponent(CamTargetFollowComp::Default());
  target.AddComponent(CamTargetLookComp::Default());
  system->Start();
  system->LateUpdate();
  EXPECT_EQ(TransformOf(other).position(), (Vector3{0.0f, 0.0f, -40.0f}));
  EXPECT_EQ(target.GetComponent<CamTargetFollowComp>().camOffset, Vector3::zero());
}

}  // namespace
}  // namespace BridgeTest
