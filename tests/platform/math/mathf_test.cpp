/*
 * Checks the scalar math helpers: comparison, clamping, wrapping, interpolation, angles, damping
 * and conversion to int. Most functions take values and return a result, so tables of inputs and
 * expected results cover them. smoothDamp is different: it also reads and writes a velocity that
 * the caller keeps from one step to the next, so each independent damping case starts by setting
 * it to 0.
 */
#include "platform/math/mathf.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace plat {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kDenorm = std::numeric_limits<float>::denorm_min();

TEST(Mathf, Constants) {
  EXPECT_EQ(Mathf::Epsilon, kDenorm);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_NEAR(Mathf::deg2Rad * 180.0f, 3.14159265f, 1e-6f);
  EXPECT_NEAR(Mathf::rad2Deg, 57.29578f, 1e-4f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity));
  EXPECT_GT(Mathf::Infinity, 0.0f);
}

TEST(Mathf, ApproximatelyIsRelativeWithAnAbsoluteFloor) {
  struct Case {
    float a, b;
    bool expected;
  };
  const Case cases[] = {
      {1.0f, 1.0f + 1.2e-7f, true},   // one ulp apart
      {1.0f, 1.00001f, false},        // 1e-5 apart, above 1e-6 relative
      {1e6f, 1e6f + 0.5f, true},      // 0.5 < 1e-6 * 1e6
      {1e6f, 1e6f + 2.0f, false},     // 2 > 1
      {0.0f, 0.0f, true},             // 0 < 8 * denorm_min
      {0.0f, 7.0f * kDenorm, true},   // below the absolute floor
      {0.0f, 8.0f * kDenorm, false},  // at the floor: strictly less is required
      {0.0f, 1e-30f, false},          // tiny but far above the floor
      {-1.0f, 1.0f, false},
      {kNaN, kNaN, false},
  };
  for (const Case& c : cases) {
    // Both argument orders are tried, since the relative tolerance must not depend on which value
    // comes first.
    EXPECT_EQ(Mathf::approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
  }
}

TEST(Mathf, ClampAndClamp01) {
  EXPECT_EQ(Mathf::clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::clamp(-5.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::clamp(1.5f, 0.0f, 3.0f), 1.5f);
  EXPECT_EQ(Mathf::clamp(7, 0, 3), 3);
  EXPECT_EQ(Mathf::clamp(-7, 0, 3), 0);
  EXPECT_EQ(Mathf::clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Mathf::clamp01(0.25f), 0.25f);
}

TEST(Mathf, RepeatAndPingPong) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // repeat wraps t into 0 up to but not including length. pingPong rises to length and falls back
  // over a period of 2 * length: t = 3 with length 2 gives 4 - 3 = 1, and t = 3 with length 2.5
  // gives 5 - 3 = 2.
  const Case cases[] = {
      {0.0f, 2.0f, 0.0f, 0.0f},  {1.0f, 2.0f, 1.0f, 1.0f},  {2.0f, 2.0f, 0.0f, 2.0f},
      {3.0f, 2.0f, 1.0f, 1.0f},  {4.0f, 2.0f, 0.0f, 0.0f},  {5.0f, 2.0f, 1.0f, 1.0f},
      {-1.0f, 2.0f, 1.0f, 1.0f}, {-0.5f, 2.0f, 1.5f, 0.5f}, {3.0f, 2.5f, 0.5f, 2.0f},
      {7.5f, 2.5f, 0.0f, 2.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::repeat(c.t, c.length), c.repeat, 1e-6f) << "repeat " << c.t << ", " << c.length;
    EXPECT_NEAR(Mathf::pingPong(c.t, c.length), c.pingPong, 1e-6f) << "pingPong " << c.t << ", " << c.length;
  }
}

TEST(Mathf, LerpAndInverseLerp) {
  EXPECT_EQ(Mathf::lerp(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(Mathf::lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(Mathf::lerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::lerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
  EXPECT_EQ(Mathf::inverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
  // The range may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_EQ(Mathf::inverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
  EXPECT_EQ(Mathf::inverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
  EXPECT_EQ(Mathf::inverseLerp(0.0f, 10.0f, -20.0f), 0.0f);
  // A range of zero width has no position to compute; the result is 0 instead of the NaN from 0 /
  // 0.
  EXPECT_EQ(Mathf::inverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(Mathf, AnglesTakeTheShortWay) {
  struct Case {
    float current, target, delta;
  };
  // Results lie above -180 and up to 180, so exactly half a turn comes out as +180 whichever way
  // it was written: 0 to -180 and 0 to 540 both give 180.
  const Case cases[] = {
      {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f}, {0.0f, 190.0f, -170.0f},
      {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f}, {720.0f, 30.0f, 30.0f}, {-90.0f, 90.0f, 180.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Mathf::deltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
  // The result is not wrapped: 350 plus half of the +20 difference is 360, not 0.
  EXPECT_NEAR(Mathf::lerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(Mathf::lerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
  // The factor is limited to 1, giving 10 - 20 = -10, which is the same direction as 350.
  EXPECT_NEAR(Mathf::lerpAngle(10.0f, 350.0f, 2.0f), -10.0f, 1e-4f);
}

TEST(Mathf, MoveTowards) {
  EXPECT_EQ(Mathf::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::moveTowards(0.0f, 10.0f, 20.0f), 10.0f);
  EXPECT_EQ(Mathf::moveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  // A negative step moves away from the target.
  EXPECT_EQ(Mathf::moveTowards(0.0f, 10.0f, -3.0f), -3.0f);
  EXPECT_EQ(Mathf::moveTowards(4.0f, 4.0f, 0.0f), 4.0f);
}

TEST(Mathf, SmoothDampFirstStepMatchesTheFormula) {
  // omega = 2 / smoothTime = 2, x = 0.2, decay = 1 / (1 + x + 0.48 x^2 + 0.235 x^3) = 1 / 1.22108.
  const float decay = 1.0f / 1.22108f;
  // The velocity is both input and output: it must start at a known value, and the call replaces
  // it.
  float velocity = 0.0f;
  // change = -10, temp = (0 + 2 * -10) * 0.1 = -2: output = 10 - 12 decay, velocity = 4 decay.
  EXPECT_NEAR(Mathf::smoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 10.0f - 12.0f * decay,
              1e-5f);
  // The new velocity is (0 - omega * temp) * decay = (0 - 2 * -2) * decay.
  EXPECT_NEAR(velocity, 4.0f * decay, 1e-5f);

  // With maxSpeed 1 the change is clamped to -1: output = 1 - 1.2 decay, velocity = 0.4 decay.
  velocity = 0.0f;
  // The limit on the change is maxSpeed * smoothTime = 1. The point aimed for moves in with it,
  // from 10 to 1, and temp = 2 * -1 * 0.1 = -0.2, hence 1 - 1.2 decay.
  EXPECT_NEAR(Mathf::smoothDamp(0.0f, 10.0f, velocity, 1.0f, 1.0f, 0.1f), 1.0f - 1.2f * decay, 1e-5f);
  EXPECT_NEAR(velocity, 0.4f * decay, 1e-5f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndSurvivesZeroTime) {
  float value = 0.0f;
  float velocity = 0.0f;
  // 600 frames of 1/60 s are 10 seconds, more than 33 smoothing times, which is ample for settling
  // within 1e-3. Value and velocity both carry over between frames.
  for (int frame = 0; frame < 600; ++frame) {
    value = Mathf::smoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    // ASSERT ends the test at the first overshoot, so one failure does not repeat for the
    // remaining frames.
    ASSERT_LE(value, 10.0f) << "frame " << frame;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // Already at the target with a zero frame time: no NaN may leak into the velocity.
  velocity = 0.0f;
  EXPECT_EQ(Mathf::smoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  // An exact comparison also catches NaN, because NaN equals nothing.
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothStep) {
  EXPECT_EQ(Mathf::smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // 3 t^2 - 2 t^3 at 0.25 = 0.15625.
  EXPECT_NEAR(Mathf::smoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
  EXPECT_EQ(Mathf::smoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::smoothStep(0.0f, 10.0f, -1.0f), 0.0f);
}

TEST(Mathf, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so it counts as positive too.
  EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::sign(-2.0f), -1.0f);
  // Each ordered comparison with NaN is false, so NaN does not pass as zero or above and falls to
  // -1.
  EXPECT_EQ(Mathf::sign(kNaN), -1.0f);
}

TEST(Mathf, ToIntConversionsAreGuarded) {
  struct Case {
    float f;
    int round, floor, ceil, trunc;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // In C++ converting a float that does not fit into an int is undefined, so out-of-range values
  // must stop at INT_MAX or INT_MIN and NaN must give 0. Just below 2^31 floats are 128 apart,
  // which makes 2147483520 the last one that fits; -2^31 itself is exact and fits.
  const Case cases[] = {
      {2.5f, 2, 2, 3, 2},       // half to even
      {3.5f, 4, 3, 4, 3},       // half to even
      {-2.5f, -2, -3, -2, -2},  // half to even
      {1.4f, 1, 1, 2, 1},
      {-1.6f, -2, -2, -1, -1},
      {-1.5f, -2, -2, -1, -1},
      {0.0f, 0, 0, 0, 0},
      {kNaN, 0, 0, 0, 0},
      {3e9f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {-3e9f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {inf, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {-inf, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520},  // the largest float below 2^31
      {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::roundToInt(c.f), c.round) << c.f;
    EXPECT_EQ(Mathf::floorToInt(c.f), c.floor) << c.f;
    EXPECT_EQ(Mathf::ceilToInt(c.f), c.ceil) << c.f;
    EXPECT_EQ(Mathf::truncToInt(c.f), c.trunc) << c.f;
  }
}

}  // namespace
}  // namespace plat
