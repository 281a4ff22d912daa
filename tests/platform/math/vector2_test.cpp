/*
 * Checks the float 2D vector on small inputs whose results can be worked out by hand. A tolerance
 * of 0.0f marks results that must be exact; the default tolerance of near covers those that pass
 * through division or a square root. Very short vectors get defined results instead of noise.
 */
#include "platform/math/vector2.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Vector2, ArithmeticAndComponents) {
  const Vector2 a{1, 2}, b{4, -6};
  EXPECT_TRUE(near(a + b, {5, -4}, 0.0f));
  EXPECT_TRUE(near(a - b, {-3, 8}, 0.0f));
  EXPECT_TRUE(near(-a, {-1, -2}, 0.0f));
  EXPECT_TRUE(near(a * 3.0f, {3, 6}, 0.0f));
  EXPECT_TRUE(near(b / 2.0f, {2, -3}, 0.0f));
  EXPECT_EQ(Vector2::dot(a, b), -8.0f);
  EXPECT_TRUE(near(Vector2::scale(a, b), {4, -12}, 0.0f));
  EXPECT_TRUE(near(Vector2::min(a, b), {1, -6}, 0.0f));
  EXPECT_TRUE(near(Vector2::max(a, b), {4, 2}, 0.0f));
  EXPECT_TRUE(
      near(Vector2::up() + Vector2::right() + Vector2::down() + Vector2::left(), Vector2::zero(), 0.0f));
  Vector2 c = a;
  c[0] = 9.0f;
  EXPECT_EQ(c.x, 9.0f);
  EXPECT_THROW(c[2] = 0.0f, std::out_of_range);
  // Equality is approximate: a difference of 1e-6 is ignored, one of 1e-3 is not.
  EXPECT_TRUE(Vector2(1, 1) == Vector2(1.000001f, 1));
  EXPECT_FALSE(Vector2(1, 1) == Vector2(1.001f, 1));
}

TEST(Vector2, MagnitudeAndNormalize) {
  EXPECT_EQ(Vector2(3, 4).magnitude(), 5.0f);
  EXPECT_EQ(Vector2(3, 4).sqrMagnitude(), 25.0f);
  EXPECT_TRUE(near(Vector2(3, 4).normalized(), {0.6f, 0.8f}));
  // Too short to have a reliable direction, so the result is zero and not (1, 0).
  EXPECT_TRUE(near(Vector2(9e-6f, 0).normalized(), Vector2::zero(), 0.0f));
  Vector2 v{0, -2};
  v.normalize();
  EXPECT_TRUE(near(v, Vector2::down()));
  EXPECT_EQ(Vector2::distance({1, 1}, {4, 5}), 5.0f);
}

TEST(Vector2, Angles) {
  EXPECT_NEAR(Vector2::angle({1, 0}, {0, 1}), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::angle({1, 0}, {-1, 0}), 180.0f, 1e-3f);
  EXPECT_NEAR(Vector2::angle({0, 1}, {1, 1}), 45.0f, 1e-3f);
  // Perpendicular, but the product of the lengths is only 1e-16, so the angle is defined as 0.
  EXPECT_EQ(Vector2::angle({1e-8f, 0}, {0, 1e-8f}), 0.0f);
  EXPECT_EQ(Vector2::angle(Vector2::zero(), {0, 1}), 0.0f);
  // Counter-clockwise is positive.
  EXPECT_NEAR(Vector2::signedAngle({1, 0}, {0, 1}), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::signedAngle({0, 1}, {1, 0}), -90.0f, 1e-3f);
  // Opposite vectors have a zero cross product, which leaves no turning sense; the result is +180.
  EXPECT_NEAR(Vector2::signedAngle({0, 1}, {0, -1}), 180.0f, 1e-3f);
}

TEST(Vector2, LerpAndMoveTowards) {
  EXPECT_TRUE(near(Vector2::lerp({0, 0}, {4, 8}, 0.25f), {1, 2}));
  EXPECT_TRUE(near(Vector2::lerp({0, 0}, {4, 8}, 3.0f), {4, 8}));
  // A factor of -1 extrapolates backwards past the start, where lerp would stop at it.
  EXPECT_TRUE(near(Vector2::lerpUnclamped({0, 0}, {4, 8}, -1.0f), {-4, -8}));
  EXPECT_TRUE(near(Vector2::moveTowards({0, 0}, {3, 4}, 1.0f), {0.6f, 0.8f}));
  // The target is 5 away, so a step of 6 lands exactly on it without overshooting.
  EXPECT_TRUE(near(Vector2::moveTowards({0, 0}, {3, 4}, 6.0f), {3, 4}, 0.0f));
}

}  // namespace
}  // namespace plat
