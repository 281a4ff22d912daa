/*
 * Checks a curve drawn through random values spaced evenly over 0 to 1. The seed is set before
 * each construction that must be repeatable, because the values come from a generator shared with
 * other code.
 */
#include "foundation/math/smooth_random.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "base/random.hpp"
#include "foundation/foundation_exception.hpp"

namespace {

using Nuvak::NuvakLib::Math::SmoothRandom;

TEST(SmoothRandomTest, PassesThroughItsValuesAtEqualSteps) {
  base::Random::initState(7);
  const SmoothRandom r(5, 2.0f, 3.0f);
  const auto& v = r.Values();
  ASSERT_EQ(v.size(), 5u);
  for (float x : v) {
    EXPECT_GE(x, 2.0f);
    EXPECT_LE(x, 3.0f);
  }
  // Equal neighbours would let the interpolation checks below pass without proving anything.
  EXPECT_NE(v[0], v[1]);
  EXPECT_EQ(r.Sample(0.0f), v[0]);
  EXPECT_FLOAT_EQ(r.Sample(0.25f), v[1]);
  // Five values leave four steps of 0.25, so 0.125 is halfway through the first.
  EXPECT_FLOAT_EQ(r.Sample(0.125f), (v[0] + v[1]) * 0.5f);
  EXPECT_EQ(r.Sample(1.0f), v[4]);
  EXPECT_EQ(r.Sample(7.0f), v[4]);
  EXPECT_FLOAT_EQ(r.Sample(0.125f, Nuvak::Tween::Easing::SmoothStart2), v[0] + 0.25f * (v[1] - v[0]));

  base::Random::initState(7);
  EXPECT_EQ(SmoothRandom(5, 2.0f, 3.0f).Values(), v);  // drawn from the shared seeded generator
}

TEST(SmoothRandomTest, MisuseThrows) {
  // One value leaves no step to interpolate over.
  EXPECT_THROW(SmoothRandom(1, 0.0f, 1.0f), NuvakLib::FoundationException);
  const SmoothRandom r(3, 0.0f, 1.0f);
  EXPECT_THROW(r.Sample(-0.1f), NuvakLib::FoundationException);
  EXPECT_THROW(r.Sample(std::numeric_limits<float>::quiet_NaN()), NuvakLib::FoundationException);
}

}  // namespace
