/*
 * Checks the projection arithmetic on plain CameraProjection values, with no scene or frame loop.
 * The tests start from the camera of wideCamera(), change a few fields and compare with results
 * worked out by hand. Viewport points run from 0 to 1 across the view, screen points are the same
 * scaled by the pixel size, and in both z is the distance in front of the camera. One test
 * compares the point conversions with the projection matrix, so the two routes cannot drift apart.
 */
#include "platform/render/camera_projection.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

// fov 90 (tan 45 = 1) on a 200 x 100 screen (aspect 2): at distance d the view is
// 4d wide and 2d high.
CameraProjection wideCamera() {
  CameraProjection camera;
  camera.fieldOfView = 90.0f;
  camera.pixelWidth = 200;
  camera.pixelHeight = 100;
  camera.nearClipPlane = 1.0f;
  camera.farClipPlane = 100.0f;
  return camera;
}

TEST(CameraProjection, Aspect) {
  CameraProjection camera = wideCamera();
  EXPECT_EQ(camera.aspect(), 2.0f);
  // A fixed aspect wins over the 200 / 100 pixels until it is reset.
  camera.fixedAspect = 0.5f;
  EXPECT_EQ(camera.aspect(), 0.5f);
  camera.fixedAspect.reset();
  // A height of zero gives an aspect of 1 instead of a division by zero.
  camera.pixelHeight = 0;
  EXPECT_EQ(camera.aspect(), 1.0f);
}

// Worked example: at depth 10 the view is 40 wide and 20 high, so (-10, -5, 10) maps to 0.5 - 10 /
// 40 = 0.25 and 0.5 - 5 / 20 = 0.25.
TEST(CameraProjection, PerspectiveWorldToViewportAndScreen) {
  const CameraProjection camera = wideCamera();
  struct Case {
    Vector3 world, viewport;
  };
  const Case cases[] = {
      {{0, 0, 10}, {0.5f, 0.5f, 10}}, {{20, 10, 10}, {1, 1, 10}},        {{-10, -5, 10}, {0.25f, 0.25f, 10}},
      {{-40, 20, 20}, {0, 1, 20}},    {{1, 0.5f, 1}, {0.75f, 0.75f, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(near(camera.worldToViewportPoint(c.world), c.viewport));
    // Screen values are up to 200 times larger than viewport ones, so the rounding error grows too
    // and the tolerance is wider.
    EXPECT_TRUE(near(camera.worldToScreenPoint(c.world),
                     {c.viewport.x * 200, c.viewport.y * 100, c.viewport.z}, 1e-4f));
    EXPECT_TRUE(near(camera.viewportToWorldPoint(c.viewport), c.world, 1e-4f));
    EXPECT_TRUE(near(camera.screenToWorldPoint(camera.viewportToScreenPoint(c.viewport)), c.world, 1e-4f));
  }
  // 50 / 200 and 25 / 100 both give 0.25; the depth passes through unchanged.
  EXPECT_TRUE(near(camera.screenToViewportPoint({50, 25, 3}), {0.25f, 0.25f, 3}));
}

TEST(CameraProjection, ThePoseMovesTheView) {
  CameraProjection camera = wideCamera();
  camera.position = {1, 2, 3};
  camera.rotation = Quaternion::euler(0, 90, 0);  // looking along +x; its right is -z
  EXPECT_TRUE(near(camera.worldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}, 1e-5f));
  // The point lies 10 ahead and 5 to the right, which is 0.5 + 5 / 40 = 0.625. The next one lies 5
  // up: 0.5 + 5 / 20 = 0.75.
  EXPECT_TRUE(near(camera.worldToViewportPoint({11, 2, -2}), {0.625f, 0.5f, 10}, 1e-5f));
  EXPECT_TRUE(near(camera.worldToViewportPoint({11, 7, 3}), {0.5f, 0.75f, 10}, 1e-5f));
  EXPECT_TRUE(near(camera.viewportToWorldPoint({0.625f, 0.75f, 10}), {11, 7, -2}, 1e-4f));
}

// Sends viewport points out to the world and brings them back through the matrix, for both kinds
// of projection. The tilted pose uses all three angles, so a wrong rotation order or sign shows
// up.
TEST(CameraProjection, AgreesWithTheProjectionMatrix) {
  CameraProjection camera = wideCamera();
  camera.position = {3, -2, 7};
  camera.rotation = Quaternion::euler(20, -35, 10);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Matrix4x4 clip = camera.worldToProjectionMatrix();
    const Vector3 viewports[] = {{0.5f, 0.5f, 5}, {0.1f, 0.9f, 30}, {1, 0, 2}, {0.3f, 0.6f, 99}};
    for (const Vector3& v : viewports) {
      const Vector3 world = camera.viewportToWorldPoint(v);
      const Vector3 ndc = clip.multiplyPoint(world);
      // Normalized device coordinates run from -1 to 1, hence the shift and halving. Their z is
      // left out because it is not the viewport's distance.
      EXPECT_TRUE(near(Vector2{(ndc.x + 1) / 2, (ndc.y + 1) / 2}, Vector2{v.x, v.y}, 1e-4f)) << orthographic;
      EXPECT_TRUE(near(camera.worldToViewportPoint(world), v, 1e-3f)) << orthographic;
      // Camera-space depth runs along -z.
      EXPECT_NEAR(camera.worldToCameraMatrix().multiplyPoint3x4(world).z, -v.z, 1e-3f);
    }
  }
}

TEST(CameraProjection, Orthographic) {
  CameraProjection camera = wideCamera();
  camera.orthographic = true;
  // The size is half the height; the width follows from the aspect of 2.
  camera.orthographicSize = 5.0f;  // 10 high, 20 wide
  camera.nearClipPlane = 0.5f;
  EXPECT_TRUE(near(camera.worldToViewportPoint({10, 5, 7}), {1, 1, 7}));
  // Depth does not shrink an orthographic view: at 70 units -5 / 20 + 0.5 is still 0.25.
  EXPECT_TRUE(near(camera.worldToViewportPoint({-5, 0, 70}), {0.25f, 0.5f, 70}));
  // Pixel (0, 0) is the lower left corner. The ray starts there on the near plane and runs
  // parallel to the view direction.
  const Ray ray = camera.screenPointToRay({0, 0, 0});
  EXPECT_TRUE(near(ray.origin(), {-10, -5, 0.5f}));
  EXPECT_TRUE(near(ray.direction(), Vector3::forward()));
}

TEST(CameraProjection, ScreenPointToRayStartsOnTheNearPlane) {
  CameraProjection camera = wideCamera();
  const Ray centre = camera.screenPointToRay({100, 50, 0});
  EXPECT_TRUE(near(centre.origin(), {0, 0, 1}));
  EXPECT_TRUE(near(centre.direction(), Vector3::forward()));
  // On the near plane at distance 1 the view is 4 wide and 2 high, so its upper right corner is
  // (2, 1, 1). The ray leaves along the line from the eye through that point.
  const Ray corner = camera.screenPointToRay({200, 100, 0});
  EXPECT_TRUE(near(corner.origin(), {2, 1, 1}));
  EXPECT_TRUE(near(corner.direction(), Vector3{2, 1, 1}.normalized()));
  // Turned and moved: the ray through the centre follows the camera's forward.
  camera.position = {0, 10, 0};
  camera.rotation = Quaternion::euler(90, 0, 0);
  const Ray down = camera.viewportPointToRay({0.5f, 0.5f, 0});
  // A pitch of 90 degrees looks straight down, so the near plane lies 1 below the camera: 10 - 1 =
  // 9.
  EXPECT_TRUE(near(down.origin(), {0, 9, 0}));
  EXPECT_TRUE(near(down.direction(), Vector3::down()));
}

TEST(CameraProjection, FrustumPlanesPointInward) {
  CameraProjection camera = wideCamera();
  camera.pixelWidth = 100;  // aspect 1: every side at 45 degrees
  const float s = 0.70710678f;
  // The order is left, right, bottom, top, near, far, and callers index by it.
  const std::array<Plane, 6> planes = camera.frustumPlanes();
  const Vector3 normals[] = {{s, 0, s}, {-s, 0, s}, {0, s, s}, {0, -s, s}, {0, 0, 1}, {0, 0, -1}};
  // A point is inside when normal · point + distance is positive: z - 1 for the near plane, 100 -
  // z for the far one. The side planes pass through the eye at the origin, so theirs is 0.
  const float distances[] = {0, 0, 0, 0, -1, 100};
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(near(planes[static_cast<std::size_t>(i)].normal, normals[i], 1e-5f)) << "plane " << i;
    EXPECT_NEAR(planes[static_cast<std::size_t>(i)].distance, distances[i], 1e-3f) << "plane " << i;
  }
  // Moved and turned: inside points are on the positive side of all six.
  camera.position = {5, 5, 5};
  camera.rotation = Quaternion::euler(30, 60, 0);
  const std::array<Plane, 6> moved = camera.frustumPlanes();
  const Vector3 inside = camera.viewportToWorldPoint({0.4f, 0.6f, 50});
  for (const Plane& p : moved) EXPECT_GT(p.getDistanceToPoint(inside), 0.0f);
  // Each of these points is pushed out past a single side: left, top, near and far in turn.
  EXPECT_LT(moved[0].getDistanceToPoint(camera.viewportToWorldPoint({-0.1f, 0.5f, 50})), 0.0f);
  EXPECT_LT(moved[3].getDistanceToPoint(camera.viewportToWorldPoint({0.5f, 1.1f, 50})), 0.0f);
  EXPECT_LT(moved[4].getDistanceToPoint(camera.viewportToWorldPoint({0.5f, 0.5f, 0.5f})), 0.0f);
  EXPECT_LT(moved[5].getDistanceToPoint(camera.viewportToWorldPoint({0.5f, 0.5f, 101})), 0.0f);
}

}  // namespace
}  // namespace plat
