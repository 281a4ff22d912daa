/*
 * Checks quaternion rotations: building them from Euler angles, axes and directions, composing and
 * inverting them, and interpolating between them. q and -q are the same rotation, so tests that
 * care only about the rotation use sameRotation, while near pins the exact components and their
 * sign. Many tests rotate a basis vector and look at where it lands. Degenerate input such as zero
 * vectors or parallel directions has its own cases with a defined result.
 */
#include "platform/math/quaternion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;
using plat::testing::sameRotation;

constexpr float kHalf = 0.70710678f;  // sin 45 = cos 45

// Turns about one axis add up in degrees, so the interpolation tests can state their expected
// result as a plain angle.
Quaternion yaw(float degrees) { return Quaternion::angleAxis(degrees, Vector3::up()); }

TEST(Quaternion, EulerOfSingleAxes) {
  struct Case {
    Vector3 euler;
    Quaternion expected;
  };
  // Components use half the angle: 180 about y gives sin 90 = 1 in y and cos 90 = 0 in w. For (90,
  // 90, 0) the product qy * qx has x = y = w = 0.7071 * 0.7071 = 0.5, and the cross product of the
  // two axes gives z = -0.5.
  const Case cases[] = {
      {{90, 0, 0}, {kHalf, 0, 0, kHalf}},
      {{0, 90, 0}, {0, kHalf, 0, kHalf}},
      {{0, 0, 90}, {0, 0, kHalf, kHalf}},
      {{0, 0, 0}, {0, 0, 0, 1}},
      {{0, 180, 0}, {0, 1, 0, 0}},
      // z first, then x, then y: qy * qx * qz with each factor (s, c) = (0.7071, 0.7071).
      {{90, 90, 0}, {0.5f, 0.5f, -0.5f, 0.5f}},
      {{90, 0, 90}, {0.5f, -0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(near(Quaternion::euler(c.euler), c.expected))
        << c.euler.x << " " << c.euler.y << " " << c.euler.z;
  }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Vector3 angles[] = {{30, 45, 60}, {-20, 100, 5}, {80, -170, 33}, {0, 0, 0}, {179, 1, -179}};
  for (const Vector3& e : angles) {
    // The rightmost factor acts first, so reading the product from right to left gives z, x, y.
    const Quaternion composed = Quaternion::angleAxis(e.y, Vector3::up()) *
                                Quaternion::angleAxis(e.x, Vector3::right()) *
                                Quaternion::angleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(sameRotation(Quaternion::euler(e.x, e.y, e.z), composed)) << e.x << " " << e.y << " " << e.z;
  }
  // Positive x pitches the forward axis down; positive y turns it towards +x.
  EXPECT_TRUE(near(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(near(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
  // The pitch about x leaves the right axis alone, then the yaw carries it to the back.
  EXPECT_TRUE(near(Quaternion::euler(90, 90, 0) * Vector3::right(), Vector3::back()));
}

TEST(Quaternion, EulerAnglesComeBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  // Angles that differ by full turns are the same, so -30 comes back as 330. At the pole (90, 10,
  // 20), y - z = -10 goes into y as 350 and z becomes 0.
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, 200, 10}, {330, 200, 10}},
      {{10, -20, -30}, {10, 340, 330}},
      {{0, 0, 0}, {0, 0, 0}},
      {{89, 10, 20}, {89, 10, 20}},
      {{-89, 10, 20}, {271, 10, 20}},
      {{0, 360, 0}, {0, 0, 0}},
      {{45, 0, 180}, {45, 0, 180}},
      // At the poles only y - z (x = 90) or y + z (x = -90) is defined; all of it goes to y.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 10, 20}, {90, 350, 0}},
      {{-90, 40, 15}, {270, 55, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 out = Quaternion::euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(out[i], 0.0f);
      EXPECT_LT(out[i], 360.0f);
      // The difference is taken as an angle, so 359.99 counts as close to 0. The range itself is
      // checked separately just above.
      EXPECT_NEAR(Mathf::deltaAngle(out[i], c.out[i]), 0.0f, 0.02f)
          << "axis " << i << " of " << c.in.x << " " << c.in.y << " " << c.in.z << " gave " << out[i];
    }
  }
  // A tiny negative angle wraps to just below 360, never to 360 itself.
  const float y = Quaternion::euler(0, -1e-4f, 0).eulerAngles().y;
  EXPECT_LT(y, 360.0f);
  // Floats just below 360 are about 3e-5 apart, so 360 - 1e-4 can still be told apart from 360.
  EXPECT_GT(y, 359.99f);
}

TEST(Quaternion, EulerRoundTripOverAGrid) {
  // The steps are exact in float, so the loops reach 180 and cover 17 * 13 * 9 = 1989 poses,
  // including the poles at x = -90 and 90. One rotation can be written as several angle triples,
  // so the rotations are compared and not the angles.
  for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
    for (float y = -180.0f; y <= 180.0f; y += 30.0f) {
      for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
        const Quaternion q = Quaternion::euler(x, y, z);
        EXPECT_TRUE(sameRotation(Quaternion::euler(q.eulerAngles()), q, 2e-4f)) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(Quaternion, AngleAxis) {
  EXPECT_TRUE(near(Quaternion::angleAxis(90, Vector3::up()), {0, kHalf, 0, kHalf}));
  // The axis need not have unit length; only its direction counts.
  EXPECT_TRUE(near(Quaternion::angleAxis(90, {0, 5, 0}), {0, kHalf, 0, kHalf}));
  EXPECT_TRUE(near(Quaternion::angleAxis(-90, Vector3::right()) * Vector3::forward(), Vector3::up()));
  // A zero axis defines no rotation, and the result is exactly the identity.
  EXPECT_TRUE(near(Quaternion::angleAxis(45, Vector3::zero()), Quaternion::identity(), 0.0f));
}

TEST(Quaternion, LookRotation) {
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::right()), yaw(90)));
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation({1, 0, 1}), yaw(45)));
  // The length of forward does not matter, only its direction.
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation({0, 0, -3}), yaw(180)));
  // Up leans the +y axis: up = right rolls +y onto +x.
  const Quaternion rolled = Quaternion::lookRotation(Vector3::forward(), Vector3::right());
  EXPECT_TRUE(near(rolled * Vector3::forward(), Vector3::forward()));
  EXPECT_TRUE(near(rolled * Vector3::up(), Vector3::right()));
  // Looking down a slope: forward exact, up stays in the plane of forward and world up.
  const Quaternion slope = Quaternion::lookRotation({0, -1, 1});
  EXPECT_TRUE(near(slope * Vector3::forward(), Vector3{0, -1, 1}.normalized()));
  // Up is world up with its part along forward removed: (0, 1, 0) becomes (0, 0.5, 0.5), which
  // points along (0, 1, 1).
  EXPECT_TRUE(near(slope * Vector3::up(), Vector3{0, 1, 1}.normalized()));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
  // Zero forward: identity.
  EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity(), 0.0f));
  // A forward this short is treated as zero, although an equally short up is still used below.
  EXPECT_TRUE(near(Quaternion::lookRotation({0, 1e-6f, 0}), Quaternion::identity(), 0.0f));
  // Only the direction of up counts, however short it is.
  EXPECT_TRUE(sameRotation(Quaternion::lookRotation({1, -1, 0}, {0, 1e-6f, 0}),
                           Quaternion::lookRotation({1, -1, 0})));
  // Up parallel to forward, or zero: the result still looks along forward and is a unit rotation.
  const Vector3 forwards[] = {Vector3::up(), Vector3::down(), {0, 0, 2}, {-1, 0, 0}};
  const Vector3 ups[] = {Vector3::up(), Vector3::zero()};
  for (const Vector3& f : forwards) {
    for (const Vector3& u : ups) {
      const Quaternion q = Quaternion::lookRotation(f, u);
      // The roll is not checked, because an up that is zero or parallel to forward leaves it open.
      EXPECT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
      EXPECT_TRUE(near(q * Vector3::forward(), f.normalized(), 1e-5f));
    }
  }
}

TEST(Quaternion, FromToRotation) {
  struct Case {
    Vector3 from, to;
  };
  // For opposite directions the cross product is zero and gives no axis, and close to that it is
  // tiny, so these rows need an axis chosen another way.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right()},
      {{1, 2, 3}, {-3, 0.5f, 2}},
      {Vector3::up(), {0, 1, 1e-4f}},
      // Opposite directions.
      {Vector3::up(), Vector3::down()},
      {Vector3::forward(), Vector3::back()},
      {{1, 2, 3}, {-2, -4, -6}},
      // Nearly opposite.
      {Vector3::right(), {-1, 1e-4f, 0}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::fromToRotation(c.from, c.to);
    EXPECT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
    // The inputs have different lengths and a rotation keeps length, so both sides are normalized
    // before the comparison.
    EXPECT_TRUE(near(q * c.from.normalized(), c.to.normalized(), 2e-4f))
        << c.from.x << " " << c.from.y << " " << c.from.z << " -> " << c.to.x << " " << c.to.y << " "
        << c.to.z;
  }
  // The shortest arc: the rotation axis is perpendicular to both.
  EXPECT_TRUE(
      near(Quaternion::fromToRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::up()));
  // Half a turn for opposite horizontal directions turns about world up.
  EXPECT_TRUE(
      near(Quaternion::fromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(), Vector3::up()));
  EXPECT_TRUE(
      sameRotation(Quaternion::fromToRotation(Vector3::right(), Vector3::right()), Quaternion::identity()));
  // A zero vector has no direction to turn from or to, so the identity comes back in both
  // positions.
  EXPECT_TRUE(near(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity(), 0.0f));
  EXPECT_TRUE(near(Quaternion::fromToRotation(Vector3::up(), Vector3::zero()), Quaternion::identity(), 0.0f));
}

TEST(Quaternion, ProductsComposeRightToLeft) {
  const Quaternion pitch = Quaternion::euler(90, 0, 0);
  // yaw * pitch: pitch first (forward -> down), then yaw leaves down alone.
  EXPECT_TRUE(near((yaw(90) * pitch) * Vector3::forward(), Vector3::down()));
  // pitch * yaw: yaw first (forward -> right), then pitch leaves right alone.
  EXPECT_TRUE(near((pitch * yaw(90)) * Vector3::forward(), Vector3::right()));
  // A yaw of 90 sends +x to -z and +z to +x, so x = 1 ends up as z = -1 and z = 3 as x = 3.
  EXPECT_TRUE(near(yaw(90) * Vector3{1, 2, 3}, {3, 2, -1}));
  EXPECT_TRUE(near(Quaternion::identity() * Vector3{1, 2, 3}, {1, 2, 3}, 0.0f));
}

TEST(Quaternion, InverseAndNormalize) {
  const Quaternion q = Quaternion::euler(30, -70, 110);
  EXPECT_TRUE(near(q * Quaternion::inverse(q), Quaternion::identity()));
  EXPECT_TRUE(near(Quaternion::inverse(q) * (q * Vector3{1, -2, 3}), {1, -2, 3}, 1e-5f));
  // A non-unit quaternion still gets its true inverse.
  const Quaternion doubled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
  // The squared length is 4 here, so the conjugate alone would give a product with w = 4; the
  // inverse has to divide by it.
  EXPECT_TRUE(near(doubled * Quaternion::inverse(doubled), Quaternion::identity()));
  EXPECT_TRUE(near(Quaternion::inverse(Quaternion{}), Quaternion{}, 0.0f));
  EXPECT_TRUE(near(Quaternion::normalize({0, 0, 0, 2}), Quaternion::identity(), 0.0f));
  // The length is 5, giving 3 / 5 and 4 / 5.
  EXPECT_TRUE(near(Quaternion::normalize({0, 3, 0, 4}), {0, 0.6f, 0, 0.8f}));
  EXPECT_TRUE(near(Quaternion::normalize({}), Quaternion::identity(), 0.0f));
  Quaternion r{1, 1, 1, 1};
  // The member form changes the object itself, while the static form used above returns the
  // result. The length here is 2.
  r.normalize();
  EXPECT_TRUE(near(r, {0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(Quaternion, AngleAndEquality) {
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(90)), 90.0f, 1e-3f);
  // The angle is the smaller way round: 270 degrees is reported as 90.
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(270)), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::angle(yaw(10), yaw(-50)), 60.0f, 1e-3f);
  const Quaternion q = Quaternion::euler(10, 20, 30);
  // This is an exact comparison: rounding that leaves the dot product slightly off 1 must not
  // surface as a small angle or a NaN.
  EXPECT_EQ(Quaternion::angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
  EXPECT_EQ(Quaternion::angle(q, q), 0.0f);
  // Equality has a tolerance: a change of 0.0001 degrees still matches, a full degree does not.
  EXPECT_TRUE(q == Quaternion::euler(10, 20, 30.0001f));
  EXPECT_FALSE(q == Quaternion::euler(10, 20, 31));
  Quaternion c = q;
  c[3] = 0.5f;
  EXPECT_EQ(c.w, 0.5f);
  EXPECT_THROW(c[4] = 0.0f, std::out_of_range);
}

TEST(Quaternion, SlerpTakesTheShorterWay) {
  EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw(90), 0.5f), yaw(45)));
  EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw(90), 0.25f), yaw(22.5f)));
  // slerp limits the factor to 0..1; slerpUnclamped continues at the same rate, so 2 gives 180
  // degrees.
  EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw(90), 2.0f), yaw(90)));
  EXPECT_TRUE(
      sameRotation(Quaternion::slerp(Quaternion::identity(), yaw(90), -1.0f), Quaternion::identity()));
  EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(Quaternion::identity(), yaw(90), 2.0f), yaw(180)));
  EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(Quaternion::identity(), yaw(90), -0.5f), yaw(-45)));
  // 270 one way is 90 the other.
  EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw(270), 0.5f), yaw(-45)));
  // The same rotation written as -q.
  const Quaternion negated{-yaw(90).x, -yaw(90).y, -yaw(90).z, -yaw(90).w};
  // The dot product with the identity is negative here. Without flipping one sign the path would
  // go the long way round and be at -135 degrees halfway.
  EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), negated, 0.5f), yaw(45)));
  // Nearly equal rotations must not divide by sin(0).
  const Quaternion tiny = Quaternion::slerp(yaw(10), yaw(10.001f), 0.5f);
  // Half the angle between them is about 9e-6 radians, whose cosine rounds to 1 in float, so a
  // weight divided by the sine of the recovered angle would be 0 / 0.
  EXPECT_FALSE(std::isnan(tiny.w));
  EXPECT_TRUE(sameRotation(tiny, yaw(10.0005f)));
  EXPECT_TRUE(sameRotation(Quaternion::slerp(yaw(10), yaw(10), 0.5f), yaw(10)));
}

TEST(Quaternion, LerpAndRotateTowards) {
  // Halfway, a normalized blend agrees with slerp by symmetry. At other factors it does not turn
  // at an even rate, so the 0.3 case below checks only the length.
  EXPECT_TRUE(sameRotation(Quaternion::lerp(Quaternion::identity(), yaw(90), 0.5f), yaw(45)));
  EXPECT_TRUE(sameRotation(Quaternion::lerp(Quaternion::identity(), yaw(270), 0.5f), yaw(-45)));
  EXPECT_TRUE(sameRotation(Quaternion::lerp(Quaternion::identity(), yaw(90), 3.0f), yaw(90)));
  const Quaternion l = Quaternion::lerp(Quaternion::identity(), yaw(120), 0.3f);
  // Unnormalized, the blend would have w = 0.7 + 0.3 * cos 60 = 0.85 and y = 0.3 * sin 60 = 0.26,
  // a squared length of 0.79.
  EXPECT_NEAR(Quaternion::dot(l, l), 1.0f, 1e-5f);

  EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), yaw(90), 30.0f), yaw(30)));
  // A step larger than the remaining angle stops at the target and does not pass it.
  EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), yaw(90), 200.0f), yaw(90)));
  EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), yaw(-90), 30.0f), yaw(-30)));
  // The angle between the two is 0, so a fraction computed as step / angle must not be used here.
  EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(yaw(5), yaw(5), 1.0f), yaw(5)));
}

}  // namespace
}  // namespace plat
