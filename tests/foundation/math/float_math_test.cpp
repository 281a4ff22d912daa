/*
 * Pins the scalar helpers for remapping, stepping, wrapping, averaging and smoothing to
 * hand-computed values. The cases concentrate on range edges, where a result either extrapolates,
 * saturates or wraps.
 */
#include "foundation/math/float_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace FloatMath = Nuvak::NuvakLib::Math::FloatMath;

TEST(FloatMathTest, RemapsAndRamps) {
  EXPECT_FLOAT_EQ(FloatMath::Remap(0.5f, 10.0f, 20.0f), 15.0f);
  EXPECT_FLOAT_EQ(FloatMath::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
  EXPECT_FLOAT_EQ(FloatMath::Remap(20.0f, 0.0f, 10.0f, 100.0f, 200.0f), 300.0f);  // not clamped
  EXPECT_FLOAT_EQ(FloatMath::Normalize(15.0f, 10.0f, 20.0f), 0.5f);
  EXPECT_EQ(FloatMath::SmoothStep(15.0f, 10.0f, 20.0f), 0.5f);
  EXPECT_EQ(FloatMath::SmoothStep(5.0f, 10.0f, 20.0f), 0.0f);
  EXPECT_EQ(FloatMath::SmoothStep(25.0f, 10.0f, 20.0f), 1.0f);
  EXPECT_EQ(FloatMath::Step(0.99f, 1.0f), 0.0f);
  // The threshold is inclusive: a value equal to the edge already gives 1.
  EXPECT_EQ(FloatMath::Step(1.0f, 1.0f), 1.0f);
  EXPECT_EQ(FloatMath::Remap01(5.0f, 10.0f), 0.5f);
  EXPECT_EQ(FloatMath::Remap01(20.0f, 10.0f), 1.0f);
  EXPECT_EQ(FloatMath::Remap01(-1.0f, 10.0f), 0.0f);
}

TEST(FloatMathTest, SignsRepeatMeanAndSmoothing) {
  struct Case {
    float a, b;
    bool same;
  };
  // Zero counts as a sign of its own, so it matches another zero but neither 1 nor -1.
  for (const Case c : {Case{-1, -2, true}, Case{1, 2, true}, Case{0, 0, true}, Case{0, 1, false},
                       Case{-1, 1, false}, Case{0, -1, false}})
    EXPECT_EQ(FloatMath::AreSignsSame(c.a, c.b), c.same) << c.a << " " << c.b;
  EXPECT_FLOAT_EQ(FloatMath::Repeat(370.0f, 0.0f, 360.0f), 10.0f);
  EXPECT_FLOAT_EQ(FloatMath::Repeat(-10.0f, 0.0f, 360.0f), 350.0f);
  // The range 2 to 4 is 2 long, so 5 lies 3 above its start, wraps to 1 and comes back as 2 + 1 =
  // 3.
  EXPECT_FLOAT_EQ(FloatMath::Repeat(5.0f, 2.0f, 4.0f), 3.0f);
  const std::vector<float> values = {1.0f, 2.0f, 3.0f, 6.0f};
  EXPECT_FLOAT_EQ(FloatMath::Mean(values), 3.0f);
  EXPECT_EQ(FloatMath::LerpT(0.0f, 4.0f), 0.0f);
  EXPECT_FLOAT_EQ(FloatMath::LerpT(0.5f, 2.0f), static_cast<float>(1.0 - std::exp(-1.0)));
  // Two half steps cover the same share as one whole step: frame-rate independence.
  const float half = FloatMath::LerpT(1.0f / 60.0f, 15.0f);
  const float whole = FloatMath::LerpT(2.0f / 60.0f, 15.0f);
  // The remainders multiply: each half step leaves exp(-0.25), about 0.7788, and its square 0.6065
  // is what the whole step leaves.
  EXPECT_NEAR(1.0f - (1.0f - half) * (1.0f - half), whole, 1e-6f);
}

}  // namespace
