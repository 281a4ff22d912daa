/*
 * Checks the 3D vector, from its axis constants up to angles and projections, which build on dot
 * and cross products. Inputs are chosen so that the results can be checked by hand, with a zero
 * tolerance where no rounding is acceptable. Degenerate input, such as a zero vector or a zero
 * normal, must yield a defined value and not NaN.
 */
#include "platform/math/vector3.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

// These cross products tie the named directions together: x cross y is +z, which is forward.
// Swapping the operands or flipping one constant would reverse the sign and fail here.
TEST(Vector3, ConstantsFollowTheLeftHandedYUpFrame) {
  EXPECT_TRUE(near(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward()));
  EXPECT_TRUE(near(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right()));
  EXPECT_TRUE(near(Vector3::left(), {-1, 0, 0}));
  EXPECT_TRUE(near(Vector3::down(), {0, -1, 0}));
  EXPECT_TRUE(near(Vector3::back(), {0, 0, -1}));
  EXPECT_TRUE(near(Vector3::one(), {1, 1, 1}));
  EXPECT_TRUE(near(Vector3::zero(), {0, 0, 0}, 0.0f));
}

TEST(Vector3, ArithmeticAndComponents) {
  const Vector3 a{1, 2, 3}, b{4, -5, 6};
  EXPECT_TRUE(near(a + b, {5, -3, 9}, 0.0f));
  EXPECT_TRUE(near(a - b, {-3, 7, -3}, 0.0f));
  EXPECT_TRUE(near(-a, {-1, -2, -3}, 0.0f));
  EXPECT_TRUE(near(a * 2.0f, {2, 4, 6}, 0.0f));
  EXPECT_TRUE(near(2.0f * a, {2, 4, 6}, 0.0f));
  EXPECT_TRUE(near(b / 2.0f, {2, -2.5f, 3}, 0.0f));
  EXPECT_EQ(Vector3::dot(a, b), 4.0f - 10.0f + 18.0f);
  // The expected components are spelled out as the cross product terms and come to (27, 6, -13).
  EXPECT_TRUE(near(Vector3::cross(a, b), {2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4}, 0.0f));
  EXPECT_TRUE(near(Vector3::scale(a, b), {4, -10, 18}, 0.0f));
  EXPECT_TRUE(near(Vector3::min(a, b), {1, -5, 3}, 0.0f));
  EXPECT_TRUE(near(Vector3::max(a, b), {4, 2, 6}, 0.0f));
  Vector3 c = a;
  c += b;
  c -= Vector3{1, 1, 1};
  c *= 2.0f;
  c /= 4.0f;
  // The steps give (5, -3, 9), (4, -4, 8), (8, -8, 16) and finally (2, -2, 4).
  EXPECT_TRUE(near(c, {2, -2, 4}, 0.0f));
  c[1] = 7.0f;
  EXPECT_EQ(c[0], 2.0f);
  EXPECT_EQ(c[1], 7.0f);
  EXPECT_EQ(c[2], 4.0f);
  EXPECT_THROW(c[3] = 1.0f, std::out_of_range);
  // The cast selects the const overload of the index operator, which must reject bad indices too,
  // negative ones included.
  EXPECT_THROW((void)static_cast<const Vector3&>(c)[-1], std::out_of_range);
  EXPECT_TRUE(near(Vector3(Vector2{1, 2}), {1, 2, 0}, 0.0f));
  EXPECT_TRUE(near(Vector3{4, 5, 6}.xy(), {4, 5}, 0.0f));
}

TEST(Vector3, MagnitudeAndNormalizeWithTheZeroThreshold) {
  EXPECT_EQ(Vector3(1, 2, 2).magnitude(), 3.0f);
  EXPECT_EQ(Vector3(1, 2, 2).sqrMagnitude(), 9.0f);
  EXPECT_TRUE(near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
  // Twice the threshold length, so still scaled to a full unit vector.
  EXPECT_TRUE(near(Vector3(2e-5f, 0, 0).normalized(), {1, 0, 0}));
  // At most 1e-5 long: zero, not a unit vector.
  EXPECT_TRUE(near(Vector3(9e-6f, 0, 0).normalized(), Vector3::zero(), 0.0f));
  // The threshold applies to the whole length, not to single components: 6e-6 and 7.92e-6 combine
  // to about 9.94e-6.
  EXPECT_TRUE(near(Vector3(0, 6e-6f, 8e-6f * 0.99f).normalized(), Vector3::zero(), 0.0f));
  EXPECT_TRUE(near(Vector3::zero().normalized(), Vector3::zero(), 0.0f));
  Vector3 v{0, 0, -5};
  v.normalize();
  EXPECT_TRUE(near(v, Vector3::back()));
  EXPECT_EQ(Vector3::distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3, EqualityIsApproximate) {
  EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1.000001f, 0, 0));
  // A difference of 1e-4 already counts as unequal, while 1e-6 above does not.
  EXPECT_FALSE(Vector3(1, 0, 0) == Vector3(1.0001f, 0, 0));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.1f));
}

TEST(Vector3, Angles) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  const Case cases[] = {
      {Vector3::right(), Vector3::up(), 90.0f},
      {Vector3::right(), Vector3::left(), 180.0f},
      {Vector3::right(), {1, 1, 0}, 45.0f},
      {{2, 0, 0}, {5, 0, 0}, 0.0f},
      {Vector3::zero(), Vector3::up(), 0.0f},
      // The product of the lengths (1e-16) is below 1e-15: defined as 0, not 90.
      {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0.0f},
      // Small but above the threshold: a real angle.
      {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Vector3::angle(c.from, c.to), c.angle, 1e-3f);
  // The sign is that of the cross product along the axis: right cross forward is (0, -1, 0), which
  // points against up, hence -90.
  EXPECT_NEAR(Vector3::signedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-3f);
  EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-3f);
  // Reversing the axis flips the sign for the same pair of vectors.
  EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f, 1e-3f);
  // The axis perpendicular to the cross product counts as positive.
  EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::forward()), 90.0f, 1e-3f);
}

TEST(Vector3, LerpAndMoveTowards) {
  const Vector3 a{0, 0, 0}, b{10, -20, 4};
  EXPECT_TRUE(near(Vector3::lerp(a, b, 0.5f), {5, -10, 2}));
  EXPECT_TRUE(near(Vector3::lerp(a, b, 2.0f), b));
  // Lerp clamps its factor at both ends, so -1 acts as 0 and returns the start.
  EXPECT_TRUE(near(Vector3::lerp(a, b, -1.0f), a));
  EXPECT_TRUE(near(Vector3::lerpUnclamped(a, b, 2.0f), {20, -40, 8}));
  EXPECT_TRUE(near(Vector3::moveTowards(a, {10, 0, 0}, 3.0f), {3, 0, 0}));
  EXPECT_TRUE(near(Vector3::moveTowards(a, {0, 3, 4}, 10.0f), {0, 3, 4}, 0.0f));
  EXPECT_TRUE(near(Vector3::moveTowards(a, {0, 3, 4}, 2.5f), {0, 1.5f, 2.0f}));
  // A negative step moves away from the target.
  EXPECT_TRUE(near(Vector3::moveTowards(a, {10, 0, 0}, -3.0f), {-3, 0, 0}));
  // Start and target coincide, so there is no direction to normalize; the point must come back
  // unchanged.
  EXPECT_TRUE(near(Vector3::moveTowards(b, b, 1.0f), b, 0.0f));
}

TEST(Vector3, Projections) {
  EXPECT_TRUE(near(Vector3::project({1, 1, 0}, {0, 2, 0}), {0, 1, 0}));
  // The dot product 7 over the squared length 2 gives a factor of 3.5, so the length of the second
  // vector cancels out.
  EXPECT_TRUE(near(Vector3::project({3, 4, 5}, {1, 1, 0}), {3.5f, 3.5f, 0}));
  EXPECT_TRUE(near(Vector3::project({1, 1, 0}, Vector3::zero()), Vector3::zero(), 0.0f));
  EXPECT_TRUE(near(Vector3::projectOnPlane({1, 1, 0}, {0, 3, 0}), {1, 0, 0}));
  // With a zero normal the projection to subtract is zero, so the vector passes through whole.
  EXPECT_TRUE(near(Vector3::projectOnPlane({1, 1, 7}, Vector3::zero()), {1, 1, 7}, 0.0f));
}

}  // namespace
}  // namespace plat
