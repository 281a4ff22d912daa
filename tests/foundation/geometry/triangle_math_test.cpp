/*
 * Checks barycentric weights, two point-in-triangle tests and the closest point on a triangle,
 * using right triangles whose answers can be worked out by hand.
 */
#include "foundation/geometry/triangle_math.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Nuvak::NuvakLib::Math;
using plat::Vector2;
using plat::Vector3;

TEST(TriangleMathTest, BarycentricWeightsAreBCA) {
  const Vector3 a(0, 0, 0), b(2, 0, 0), c(0, 2, 0);
  // The result holds the weights of b, c and a in x, y and z, so the point b gives (1, 0, 0) and a
  // gives (0, 0, 1).
  EXPECT_EQ(TriangleMath::Barycentric(b, a, b, c), Vector3(1, 0, 0));
  EXPECT_EQ(TriangleMath::Barycentric(a, a, b, c), Vector3(0, 0, 1));
  EXPECT_EQ(TriangleMath::Barycentric(c, a, b, c), Vector3(0, 1, 0));
  const Vector3 centroid = TriangleMath::Barycentric((a + b + c) / 3.0f, a, b, c);
  EXPECT_NEAR(centroid.x, 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(centroid.y, 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(centroid.z, 1.0f / 3.0f, 1e-6f);
}

TEST(TriangleMathTest, PointInsideTriangleTable) {
  const Vector2 a(0, 0), b(4, 0), c(0, 4);  // counter-clockwise
  struct Case {
    Vector2 p;
    bool inside;
  };
  // Corners and edges count as inside: (2, 2) lies on the edge from b to c, where x + y = 4, while
  // (3, 3) is beyond it.
  const Case cases[] = {{{1, 1}, true},  {{2, 0}, true},   {{0, 0}, true},      {{2, 2}, true},
                        {{3, 3}, false}, {{-1, 1}, false}, {{1, -0.01f}, false}};
  for (const Case& k : cases) {
    EXPECT_EQ(TriangleMath::IsPointInsideTriangle1(a, b, c, k.p), k.inside) << k.p.x << " " << k.p.y;
    EXPECT_EQ(TriangleMath::IsPointInsideTriangle1(a, c, b, k.p), k.inside) << "clockwise";
    EXPECT_EQ(TriangleMath::IsPointInsideTriangle2(a, b, c, k.p), k.inside) << "counter-clockwise only";
  }
  // Swapping b and c makes the triangle clockwise, and the second test then rejects even the inner
  // point (1, 1).
  EXPECT_FALSE(TriangleMath::IsPointInsideTriangle2(a, c, b, {1, 1}));
}

TEST(TriangleMathTest, ClosestPointInEveryRegion) {
  const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
  struct Case {
    Vector3 p;
    Vector3 closest;
  };
  // One point for the face, each corner and each edge. For (3, 3, 0) the projection onto BC falls
  // at 16 / 32 = 0.5 of its length, which is (2, 2, 0); for (6, -1, 0) the projections onto AB and
  // BC both fall outside, leaving B.
  const Case cases[] = {
      {{1, 1, 3}, {1, 1, 0}},    // inside, above the plane
      {{-2, -2, 0}, {0, 0, 0}},  // beyond vertex A
      {{6, -1, 0}, {4, 0, 0}},   // beyond vertex B
      {{-1, 6, 0}, {0, 4, 0}},   // beyond vertex C
      {{2, -3, 1}, {2, 0, 0}},   // below edge AB
      {{-3, 2, 0}, {0, 2, 0}},   // left of edge AC
      {{3, 3, 0}, {2, 2, 0}},    // beyond edge BC
  };
  for (const Case& k : cases) {
    const Vector3 r = TriangleMath::GetClosestPointOnTriangle(a, b, c, k.p);
    EXPECT_NEAR(r.x, k.closest.x, 1e-5f) << k.p.x << " " << k.p.y;
    EXPECT_NEAR(r.y, k.closest.y, 1e-5f);
    EXPECT_NEAR(r.z, k.closest.z, 1e-5f);
  }
}

}  // namespace
