/*
 * Checks that a rect built from a position and a size derives its other points from them, and that
 * borders are treated alike by the point and overlap tests.
 */
#include "platform/math/rect.hpp"

#include <gtest/gtest.h>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Rect, EdgesAndDerivedPoints) {
  const Rect r{1, 2, 3, 4};
  EXPECT_EQ(r.xMin(), 1.0f);
  EXPECT_EQ(r.yMin(), 2.0f);
  EXPECT_EQ(r.xMax(), 4.0f);
  EXPECT_EQ(r.yMax(), 6.0f);
  EXPECT_TRUE(near(r.min(), {1, 2}, 0.0f));
  EXPECT_TRUE(near(r.max(), {4, 6}, 0.0f));
  EXPECT_TRUE(near(r.center(), {2.5f, 4}, 0.0f));
  EXPECT_TRUE(near(r.position(), {1, 2}, 0.0f));
  EXPECT_TRUE(near(r.size(), {3, 4}, 0.0f));
  // minMaxRect takes the far corner instead of the size: 4 - 1 and 6 - 2 give 3 by 4.
  EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 6), r);
  EXPECT_EQ(Rect({1, 2}, {3, 4}), r);
  EXPECT_NE(Rect(1, 2, 3, 5), r);
}

TEST(Rect, ContainsIncludesMinAndExcludesMax) {
  const Rect r{1, 2, 3, 4};
  EXPECT_TRUE(r.contains({1, 2}));
  EXPECT_TRUE(r.contains({3.9f, 5.9f}));
  // A point on either far edge, x = 4 or y = 6, is already outside.
  EXPECT_FALSE(r.contains({4, 3}));
  EXPECT_FALSE(r.contains({2, 6}));
  EXPECT_FALSE(r.contains({0.99f, 3}));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
  const Rect r{0, 0, 2, 2};
  EXPECT_TRUE(r.overlaps({1, 1, 2, 2}));
  // Full containment counts as overlap, whichever rect is asked.
  EXPECT_TRUE(r.overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(Rect(0.5f, 0.5f, 0.5f, 0.5f).overlaps(r));
  EXPECT_FALSE(r.overlaps({2, 0, 1, 1}));  // touching edge
  EXPECT_FALSE(r.overlaps({0, -1, 1, 1}));
  EXPECT_FALSE(r.overlaps({5, 5, 1, 1}));
}

}  // namespace
}  // namespace plat
