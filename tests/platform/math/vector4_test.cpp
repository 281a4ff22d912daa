/*
 * Checks that the 4D vector follows the same rules as the smaller ones, with w taking part in dot
 * products, lengths and comparison like the other components. Conversion from and to three
 * components is covered as well.
 */
#include "platform/math/vector4.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Vector4, ArithmeticAndConversions) {
  const Vector4 a{1, 2, 3, 4}, b{-1, 0, 2, 8};
  EXPECT_TRUE(near(a + b, {0, 2, 5, 12}, 0.0f));
  EXPECT_TRUE(near(a - b, {2, 2, 1, -4}, 0.0f));
  EXPECT_TRUE(near(a * 0.5f, {0.5f, 1, 1.5f, 2}, 0.0f));
  EXPECT_TRUE(near(b / 2.0f, {-0.5f, 0, 1, 4}, 0.0f));
  // The products -1, 0, 6 and 32 sum to 37; the last comes from w.
  EXPECT_EQ(Vector4::dot(a, b), -1.0f + 0.0f + 6.0f + 32.0f);
  EXPECT_TRUE(near(Vector4::scale(a, b), {-1, 0, 6, 32}, 0.0f));
  EXPECT_TRUE(near(Vector4::min(a, b), {-1, 0, 2, 4}, 0.0f));
  EXPECT_TRUE(near(Vector4::max(a, b), {1, 2, 3, 8}, 0.0f));
  // Without a second argument w is 0.
  EXPECT_TRUE(near(Vector4(Vector3{1, 2, 3}), {1, 2, 3, 0}, 0.0f));
  EXPECT_TRUE(near(Vector4(Vector3{1, 2, 3}, 1.0f), {1, 2, 3, 1}, 0.0f));
  EXPECT_TRUE(near(a.xyz(), {1, 2, 3}, 0.0f));
  Vector4 c = a;
  c[3] = 9.0f;
  EXPECT_EQ(c.w, 9.0f);
  // Indices end at 3, which is w.
  EXPECT_THROW(c[4] = 0.0f, std::out_of_range);
}

TEST(Vector4, LengthsInterpolation) {
  EXPECT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
  EXPECT_TRUE(near(Vector4(0, 0, 3, 4).normalized(), {0, 0, 0.6f, 0.8f}));
  // The short-vector threshold also holds when the length lies in w alone.
  EXPECT_TRUE(near(Vector4(0, 0, 0, 9e-6f).normalized(), Vector4::zero(), 0.0f));
  EXPECT_EQ(Vector4::distance({1, 1, 1, 1}, {2, 2, 2, 2}), 2.0f);
  EXPECT_TRUE(near(Vector4::lerp(Vector4::zero(), {2, 4, 6, 8}, 0.5f), {1, 2, 3, 4}));
  // A factor of 5 is clamped to 1 and gives the end point.
  EXPECT_TRUE(near(Vector4::lerp(Vector4::zero(), {2, 4, 6, 8}, 5.0f), {2, 4, 6, 8}));
  EXPECT_TRUE(near(Vector4::moveTowards(Vector4::zero(), {0, 0, 0, 10}, 4.0f), {0, 0, 0, 4}));
  EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
  // A difference in w alone is enough to make vectors unequal.
  EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.001f));
}

}  // namespace
}  // namespace plat
