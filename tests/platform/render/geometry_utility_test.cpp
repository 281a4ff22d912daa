#include "platform/render/geometry_utility.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "base/log.hpp"
#include "platform/render/camera_projection.hpp"

namespace plat {
namespace {

TEST(GeometryUtility, TestPlanesAabb) {
  // fov 90, aspect 1, near 1, far 100: at depth z the view spans -z..z.
  CameraProjection camera;
  camera.fieldOfView = 90.0f;
  camera.pixelWidth = camera.pixelHeight = 100;
  camera.nearClipPlane = 1.0f;
  camera.farClipPlane = 100.0f;
  const std::array<Plane, 6> planes =
      GeometryUtility::calculateFrustumPlanes(camera.worldToProjectionMatrix());
  struct Case {
    Vector3 center, size;
    bool visible;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 0, 50}, {1, 1, 1}, true},
      {{0, 0, -5}, {1, 1, 1}, false},        // behind
      {{0, 0, 150}, {1, 1, 1}, false},       // beyond far
      {{0, 0, 1}, {1, 1, 1}, true},          // straddles the near plane
      {{0, 0, 0}, {1, 1, 1}, false},         // wholly before the near plane
      {{-10.4f, 0, 10}, {1, 1, 1}, true},    // crosses the left plane
      {{-11, 0, 10}, {1, 1, 1}, true},       // touches it at a corner
      {{-11.1f, 0, 10}, {1, 1, 1}, false},   // just outside
      {{0, 12, 10}, {1, 1, 1}, false},       // above
      {{0, 0, 50}, {500, 500, 500}, true},   // contains the frustum
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(GeometryUtility::testPlanesAabb(planes, Bounds(c.center, c.size)), c.visible)
        << c.center.x << " " << c.center.y << " " << c.center.z;
}

TEST(GeometryUtility, FillsACallersArray) {
  CameraProjection camera;
  std::vector<Plane> buffer(6);
  GeometryUtility::calculateFrustumPlanes(camera.worldToProjectionMatrix(), buffer);
  const std::array<Plane, 6> expected = camera.frustumPlanes();
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(buffer[i].normal, expected[i].normal);
  std::vector<Plane> small(5);
  base::LogCapture log;
  GeometryUtility::calculateFrustumPlanes(camera.worldToProjectionMatrix(), small);
  EXPECT_TRUE(log.contains("6 are needed"));
  EXPECT_EQ(small[0].normal, Vector3::zero());
}

}  // namespace
}  // namespace plat
