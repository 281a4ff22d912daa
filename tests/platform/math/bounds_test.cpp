/*
 * Checks an axis-aligned box held as a center and half sizes. The constructor takes the full size,
 * so each expected corner is the center plus or minus half of the second argument. The tests go
 * from the stored values through growing the box to queries with points, other boxes and rays. Ray
 * queries run over a table, once with the distance output and once without, and both forms must
 * agree.
 */
#include "platform/math/bounds.hpp"

#include <gtest/gtest.h>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Bounds, CenterExtentsAndCorners) {
  Bounds b{{1, 2, 3}, {2, 4, 6}};
  EXPECT_TRUE(near(b.extents, {1, 2, 3}, 0.0f));
  EXPECT_TRUE(near(b.size(), {2, 4, 6}, 0.0f));
  EXPECT_TRUE(near(b.min(), {0, 0, 0}, 0.0f));
  EXPECT_TRUE(near(b.max(), {2, 4, 6}, 0.0f));
  b.setMinMax({-1, -1, -1}, {3, 1, 5});
  EXPECT_TRUE(near(b.center, {1, 0, 2}, 0.0f));
  EXPECT_TRUE(near(b.extents, {2, 1, 3}, 0.0f));
  b.setSize({1, 1, 1});
  EXPECT_TRUE(near(b.extents, {0.5f, 0.5f, 0.5f}, 0.0f));
  EXPECT_TRUE(Bounds({0, 0, 0}, {2, 2, 2}) == Bounds({0, 0, 0}, {2, 2, 2}));
  EXPECT_FALSE(Bounds({0, 0, 0}, {2, 2, 2}) == Bounds({0, 0, 0}, {2, 2, 3}));
}

TEST(Bounds, Encapsulate) {
  Bounds b{{0, 0, 0}, {2, 4, 6}};
  b.encapsulate(Vector3{5, 0, 0});
  // The box spans -1..1 in x, so taking in x = 5 moves only that face and the center x becomes (-1
  // + 5) / 2 = 2.
  EXPECT_TRUE(near(b.min(), {-1, -2, -3}));
  EXPECT_TRUE(near(b.max(), {5, 2, 3}));
  EXPECT_TRUE(near(b.center, {2, 0, 0}));
  // A point already inside must leave the box as it is.
  b.encapsulate(Vector3{0, 0, 0});
  EXPECT_TRUE(near(b.max(), {5, 2, 3}));
  b.encapsulate(Bounds{{0, -10, 0}, {1, 1, 1}});
  // The added box reaches from y = -10.5 to -9.5 and lies inside the old range in x and z, so only
  // min y changes.
  EXPECT_TRUE(near(b.min(), {-1, -10.5f, -3}));
  EXPECT_TRUE(near(b.max(), {5, 2, 3}));
  // A zero-size box grows from its center.
  Bounds point{{1, 1, 1}, Vector3::zero()};
  point.encapsulate(Vector3{3, 1, -1});
  EXPECT_TRUE(near(point.min(), {1, 1, -1}));
  EXPECT_TRUE(near(point.max(), {3, 1, 1}));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
  const Bounds b{{0, 0, 0}, {2, 4, 6}};
  EXPECT_TRUE(b.contains({0, 0, 0}));
  EXPECT_TRUE(b.contains({1, 2, 3}));
  EXPECT_TRUE(b.contains({-1, -2, -3}));
  EXPECT_FALSE(b.contains({1.01f, 0, 0}));
  EXPECT_FALSE(b.contains({0, 0, -3.01f}));
  EXPECT_TRUE(b.intersects(Bounds{{2, 0, 0}, {2, 2, 2}}));  // touching at x = 1
  EXPECT_TRUE(b.intersects(Bounds{{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}}));
  // The left face is at 2.1 - 1 = 1.1, just past this box's right face at 1.
  EXPECT_FALSE(b.intersects(Bounds{{2.1f, 0, 0}, {2, 2, 2}}));
  EXPECT_FALSE(b.intersects(Bounds{{0, 0, 10}, {2, 2, 2}}));
}

TEST(Bounds, IntersectRay) {
  const Bounds b{{0, 0, 0}, {2, 2, 2}};
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  const Case cases[] = {
      {{-5, 0, 0}, Vector3::right(), true, 4.0f},
      {{-5, 1, 0}, Vector3::right(), true, 4.0f},  // along the top face
      {{-5, 0.5f, 0.5f}, {1, 0, 0}, true, 4.0f},
      {{0, 0, 0}, Vector3::up(), true, -1.0f},             // inside: the entry lies behind
      {{-5, 0, 0}, Vector3::left(), false, 0.0f},          // pointing away
      {{-5, 3, 0}, Vector3::right(), false, 0.0f},         // parallel, outside the slab
      {{-5, -5, 0}, {1, 1, 0}, true, 4.0f * 1.41421356f},  // through the corner edge
      {{-5, -2, 0}, {1, 1, 0}, false, 0.0f},               // passes above the corner edge
  };
  // Distances are lengths in space even when the direction is given as (1, 1, 0): from (-5, -5) to
  // the edge at (-1, -1) is 4 * sqrt(2).
  for (const Case& c : cases) {
    float distance = 123.0f;
    const Ray ray{c.origin, c.direction};
    EXPECT_EQ(b.intersectRay(ray, distance), c.hit) << c.origin.x << " " << c.origin.y << " " << c.origin.z;
    EXPECT_EQ(b.intersectRay(ray), c.hit);
    // After a miss the distance is not compared, so the 0 in those rows has no meaning.
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
  }
}

TEST(Bounds, IntersectRayWithoutDirection) {
  const Bounds b{{0, 0, 0}, {2, 2, 2}};
  float distance = 123.0f;
  // With no direction the ray is just its origin: a hit at distance 0 inside the box, a miss
  // outside.
  EXPECT_TRUE(b.intersectRay(Ray({0.5f, 0, 0}, Vector3::zero()), distance));
  EXPECT_EQ(distance, 0.0f);
  EXPECT_FALSE(b.intersectRay(Ray({5, 0, 0}, Vector3::zero()), distance));
}

TEST(Bounds, ClosestPointAndSquaredDistance) {
  const Bounds b{{0, 0, 0}, {2, 4, 6}};
  EXPECT_TRUE(near(b.closestPoint({5, 5, 5}), {1, 2, 3}, 0.0f));
  EXPECT_TRUE(near(b.closestPoint({0.5f, -1, 2}), {0.5f, -1, 2}, 0.0f));
  EXPECT_TRUE(near(b.closestPoint({-4, 0, 0}), {-1, 0, 0}, 0.0f));
  EXPECT_EQ(b.sqrDistance({3, 0, 0}), 4.0f);
  // The point is 2 past the box in x, 2 in y and level with the face in z: 4 + 4 + 0 = 8.
  EXPECT_EQ(b.sqrDistance({3, 4, 3}), 8.0f);
  EXPECT_EQ(b.sqrDistance({0, 0, 0}), 0.0f);
}

}  // namespace
}  // namespace plat
