/*
 * Compares the easing curves with tabulated values and checks the lookup that turns an enum value
 * into a curve. Each table row is tested twice, by calling the curve directly and through
 * GetEasingFunction, so a wrong formula and a wrong mapping show up separately. Further tests pin
 * down the end points, the exact branch limits of the bounce and the result for numbers outside
 * the enumeration.
 */
#include "foundation/easing/easing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace Nuvak::Tween;
using Easing::EaseEnum;

// One table row: an enum value, the function it should select and the results expected for it.
struct CurveRow {
  EaseEnum value;
  float (*curve)(float);
  // Entries around 1e-17 are zero crossings of a sine after rounding and count as zero within the
  // tolerance.
  std::vector<double> expected;  // at the times below, from the formulas in double precision
};

TEST(EasingTest, EveryCurveMatchesItsFormulaAndIsSelectedByItsEnumValue) {
  // The quarters are exact in binary while 0.1 and 0.9 are not, and 0.5 is where the two halves of
  // the in-out curves meet.
  const std::vector<float> times = {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f};
  // Rows must stay in enum order, because the loop compares the row index with the enum value. As
  // a sample, SmoothStart3Stop3 at 0.25 is 4 x 0.25^3 = 0.0625, and SmoothStop2 there is 1 -
  // 0.75^2 = 0.4375.
  const std::vector<CurveRow> rows = {
      {EaseEnum::Linear, Easing::Linear, {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1}},
      {EaseEnum::SmoothStart2, Easing::SmoothStart2, {0, 0.01, 0.0625, 0.25, 0.5625, 0.81, 1}},
      {EaseEnum::SmoothStart3, Easing::SmoothStart3, {0, 0.001, 0.015625, 0.125, 0.421875, 0.729, 1}},
      {EaseEnum::SmoothStart4, Easing::SmoothStart4, {0, 0.0001, 0.00390625, 0.0625, 0.31640625, 0.6561, 1}},
      {EaseEnum::SmoothStart5,
       Easing::SmoothStart5,
       {0, 1e-05, 0.0009765625, 0.03125, 0.237304688, 0.59049, 1}},
      {EaseEnum::SmoothStart6,
       Easing::SmoothStart6,
       {0, 1e-06, 0.000244140625, 0.015625, 0.177978516, 0.531441, 1}},
      {EaseEnum::SmoothStop2, Easing::SmoothStop2, {0, 0.19, 0.4375, 0.75, 0.9375, 0.99, 1}},
      {EaseEnum::SmoothStop3, Easing::SmoothStop3, {0, 0.271, 0.578125, 0.875, 0.984375, 0.999, 1}},
      {EaseEnum::SmoothStop4, Easing::SmoothStop4, {0, 0.3439, 0.68359375, 0.9375, 0.99609375, 0.9999, 1}},
      {EaseEnum::SmoothStop5,
       Easing::SmoothStop5,
       {0, 0.40951, 0.762695312, 0.96875, 0.999023438, 0.99999, 1}},
      {EaseEnum::SmoothStop6,
       Easing::SmoothStop6,
       {0, 0.468559, 0.822021484, 0.984375, 0.999755859, 0.999999, 1}},
      {EaseEnum::SmoothStart2Stop2, Easing::SmoothStart2Stop2, {0, 0.02, 0.125, 0.5, 0.875, 0.98, 1}},
      {EaseEnum::SmoothStart3Stop3, Easing::SmoothStart3Stop3, {0, 0.004, 0.0625, 0.5, 0.9375, 0.996, 1}},
      {EaseEnum::SmoothStart4Stop4, Easing::SmoothStart4Stop4, {0, 0.0008, 0.03125, 0.5, 0.96875, 0.9992, 1}},
      {EaseEnum::SmoothStart5Stop5,
       Easing::SmoothStart5Stop5,
       {0, 0.00016, 0.015625, 0.5, 0.984375, 0.99984, 1}},
      {EaseEnum::SmoothStart6Stop6,
       Easing::SmoothStart6Stop6,
       {0, 3.2e-05, 0.0078125, 0.5, 0.9921875, 0.999968, 1}},
      {EaseEnum::BounceIn, Easing::BounceIn, {0, 0.011875, 0.02734375, 0.234375, 0.52734375, 0.924375, 1}},
      {EaseEnum::BounceOut, Easing::BounceOut, {0, 0.075625, 0.47265625, 0.765625, 0.97265625, 0.988125, 1}},
      {EaseEnum::BounceInOut, Easing::BounceInOut, {0, 0.03, 0.1171875, 0.5, 0.8828125, 0.97, 1}},
      {EaseEnum::ElasticIn,
       Easing::ElasticIn,
       {0, 1.19594414e-18, 0.00390625, 1.14810637e-17, -0.125, 6.123234e-17, 1}},
      {EaseEnum::ElasticOut, Easing::ElasticOut, {0, 1, 1.125, 1, 0.99609375, 1, 1}},
      {EaseEnum::ElasticInOut,
       Easing::ElasticInOut,
       {-0.00048828125, 0.001953125, 5.74053187e-18, 0.5, 1, 0.998046875, 1.00048828}},
      {EaseEnum::Sin, Easing::Sin, {0, 0.156434465, 0.382683432, 0.707106781, 0.923879533, 0.987688341, 1}},
  };
  ASSERT_EQ(rows.size(), 23u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const CurveRow& row = rows[r];
    EXPECT_EQ(static_cast<int>(row.value), static_cast<int>(r));
    const Easing::EasingFunction selected = Easing::GetEasingFunction(row.value);
    ASSERT_TRUE(selected) << r;
    for (std::size_t i = 0; i < times.size(); ++i) {
      EXPECT_NEAR(row.curve(times[i]), row.expected[i], 1e-5) << "curve " << r << " at " << times[i];
      // Both calls should run the same function, so the results have to be identical, not merely
      // close.
      EXPECT_EQ(selected(times[i]), row.curve(times[i])) << "curve " << r << " at " << times[i];
    }
  }
}

TEST(EasingTest, EndValuesAreExactWhereDefined) {
  for (int v = 0; v <= 22; ++v) {
    // ElasticInOut misses both ends by 2^-11, about 0.000488, far more than the tolerance here;
    // its end values are checked separately below.
    if (v == static_cast<int>(EaseEnum::ElasticInOut)) continue;
    const auto curve = Easing::GetEasingFunction(static_cast<EaseEnum>(v));
    EXPECT_NEAR(curve(0.0f), 0.0f, 1e-6f) << v;
    EXPECT_NEAR(curve(1.0f), 1.0f, 1e-6f) << v;
  }
  // Exact equality: the raw sine formula would leave a small remainder at the ends.
  EXPECT_EQ(Easing::ElasticIn(0.0f), 0.0f);
  EXPECT_EQ(Easing::ElasticIn(1.0f), 1.0f);
  EXPECT_EQ(Easing::ElasticOut(0.0f), 0.0f);
  EXPECT_EQ(Easing::ElasticOut(1.0f), 1.0f);
  EXPECT_NEAR(Easing::ElasticInOut(0.0f), -0.00048828f, 1e-6f);
  EXPECT_NEAR(Easing::ElasticInOut(1.0f), 1.00048828f, 1e-6f);
}

TEST(EasingTest, BounceOutUsesSinglePrecisionBreakpoints) {
  // 0.5 lies between 1/2.75 = 0.364 and 2/2.75 = 0.727, so the second arc applies: d is about
  // -0.0455, and 7.5625 x d x d + 0.75 = 0.765625, as in the table.
  const float d = 0.5f - 1.5f / 2.75f;
  EXPECT_EQ(Easing::BounceOut(0.5f), 7.5625f * d * d + 0.75f);
  // Just below and at the first single-precision breakpoint 1/2.75.
  const float b = 1.0f / 2.75f;
  // The largest float below the breakpoint still belongs to the first arc, while the breakpoint
  // itself belongs to the second. Both arcs come to about 1 there, so just an exact comparison
  // with each formula can show which branch ran.
  const float below = std::nextafter(b, 0.0f);
  EXPECT_EQ(Easing::BounceOut(below), 7.5625f * below * below);
  const float d2 = b - 1.5f / 2.75f;
  EXPECT_EQ(Easing::BounceOut(b), 7.5625f * d2 * d2 + 0.75f);
}

TEST(EasingTest, ValuesOutsideTheEnumerationGiveNoCurve) {
  // The valid values run from 0 to 22. The neighbours on both sides give an empty function, which
  // callers must test before calling.
  EXPECT_FALSE(Easing::GetEasingFunction(static_cast<EaseEnum>(23)));
  EXPECT_FALSE(Easing::GetEasingFunction(static_cast<EaseEnum>(-1)));
}

}  // namespace
