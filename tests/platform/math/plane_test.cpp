/*
 * Checks a plane stored as a unit normal and a distance, where dot(normal, p) + distance is the
 * signed height of p above it. A plane through y = 2 facing up therefore has distance -2. The
 * tests cover the ways to build one, the point queries, ray hits and reversal, with the up-facing
 * plane at y = 2 used in most of them.
 */
#include "platform/math/plane.hpp"

#include <gtest/gtest.h>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Plane, ConstructionNormalizes) {
  const Plane fromPoint{{0, 5, 0}, Vector3{7, 2, -3}};
  EXPECT_TRUE(near(fromPoint.normal, Vector3::up()));
  EXPECT_FLOAT_EQ(fromPoint.distance, -2.0f);
  // Only the normal is scaled to unit length; the given distance stays 3 and is not divided by 4.
  const Plane fromDistance{{0, 0, -4}, 3.0f};
  EXPECT_TRUE(near(fromDistance.normal, Vector3::back()));
  EXPECT_EQ(fromDistance.distance, 3.0f);
  // Seen from +y, (0,0,0) -> (0,0,1) -> (1,0,0) runs clockwise: the front faces up.
  const Plane fromPoints{{0, 1, 0}, {0, 1, 1}, {1, 1, 0}};
  EXPECT_TRUE(near(fromPoints.normal, Vector3::up()));
  EXPECT_FLOAT_EQ(fromPoints.distance, -1.0f);
  // Swapping two of the points reverses the winding and so turns the normal around.
  const Plane reversed{{0, 1, 0}, {1, 1, 0}, {0, 1, 1}};
  EXPECT_TRUE(near(reversed.normal, Vector3::down()));
}

TEST(Plane, DistanceSideAndClosestPoint) {
  const Plane p{Vector3::up(), Vector3{0, 2, 0}};
  EXPECT_FLOAT_EQ(p.getDistanceToPoint({4, 5, -1}), 3.0f);
  EXPECT_FLOAT_EQ(p.getDistanceToPoint({0, 1, 0}), -1.0f);
  EXPECT_TRUE(p.getSide({0, 5, 0}));
  EXPECT_FALSE(p.getSide({0, 1, 0}));
  // A point on the plane itself does not count as being on the front side.
  EXPECT_FALSE(p.getSide({0, 2, 0}));
  EXPECT_TRUE(near(p.closestPointOnPlane({3, 5, 1}), {3, 2, 1}));
  EXPECT_TRUE(near(p.closestPointOnPlane({3, -5, 1}), {3, 2, 1}));
  const Plane tilted{{1, 1, 0}, Vector3::zero()};
  EXPECT_NEAR(tilted.getDistanceToPoint({1, 1, 0}), 1.41421356f, 1e-5f);
  // The height is sqrt(2); going back that far along (0.7071, 0.7071, 0) takes away (1, 1, 0) and
  // leaves z alone.
  EXPECT_TRUE(near(tilted.closestPointOnPlane({1, 1, 5}), {0, 0, 5}));
}

TEST(Plane, Raycast) {
  const Plane p{Vector3::up(), Vector3{0, 2, 0}};
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float enter;
  };
  const Case cases[] = {
      {{0, 5, 0}, Vector3::down(), true, 3.0f},
      {{0, -1, 0}, Vector3::up(), true, 3.0f},            // from behind
      {{1, 5, 1}, {0, -1, 1}, true, 3.0f * 1.41421356f},  // slanted
      {{0, 5, 0}, Vector3::up(), false, -3.0f},           // plane behind the origin
      {{0, 5, 0}, Vector3::right(), false, 0.0f},         // parallel: false and 0
      {{0, 2, 0}, Vector3::right(), false, 0.0f},         // parallel, in the plane
      {{0, 2, 0}, Vector3::down(), false, 0.0f},          // starting on the plane
  };
  for (const Case& c : cases) {
    float enter = 123.0f;
    EXPECT_EQ(p.raycast(Ray{c.origin, c.direction}, enter), c.hit) << c.origin.y << " " << c.direction.y;
    // enter is compared for misses as well: it must be written each time, with a negative value
    // when the plane lies behind. The starting 123 would show up if it were not.
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.origin.y << " " << c.direction.y;
  }
}

TEST(Plane, Flip) {
  Plane p{Vector3::up(), Vector3{0, 2, 0}};
  const Plane f = p.flipped();
  EXPECT_TRUE(near(f.normal, Vector3::down()));
  EXPECT_FLOAT_EQ(f.distance, 2.0f);
  // Normal and distance change sign together, so the same plane remains and the height 3 becomes
  // -3.
  EXPECT_FLOAT_EQ(f.getDistanceToPoint({0, 5, 0}), -3.0f);
  p.flip();
  EXPECT_TRUE(near(p.normal, Vector3::down()));
  EXPECT_FLOAT_EQ(p.distance, 2.0f);
}

}  // namespace
}  // namespace plat
