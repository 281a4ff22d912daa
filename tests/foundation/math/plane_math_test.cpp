/*
 * Shows that the angle between planes is 180 degrees minus the angle between their normals.
 */
#include "foundation/math/plane_math.hpp"

#include <gtest/gtest.h>

namespace {

using Nuvak::NuvakLib::Math::PlaneMath::AngleBetweenPlanes;
using plat::Plane;
using plat::Vector3;

TEST(PlaneMathTest, AngleBetweenPlanes) {
  const Plane up(Vector3(0, 1, 0), 0.0f);
  // Neither the length of the normal nor the plane's distance changes the result.
  EXPECT_FLOAT_EQ(AngleBetweenPlanes(up, Plane(Vector3(0, 2, 0), 3.0f)), 180.0f);
  EXPECT_NEAR(AngleBetweenPlanes(up, Plane(Vector3(1, 0, 0), 0.0f)), 90.0f, 1e-4f);
  EXPECT_NEAR(AngleBetweenPlanes(up, Plane(Vector3(0, -1, 0), 0.0f)), 0.0f, 1e-4f);
  Plane degenerate;
  degenerate.normal = Vector3(0, 0, 0);
  // A zero normal has no direction and gives the same 180 as parallel normals.
  EXPECT_EQ(AngleBetweenPlanes(up, degenerate), 180.0f);
}

}  // namespace
