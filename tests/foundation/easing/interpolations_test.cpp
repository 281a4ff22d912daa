/*
 * Checks blending between two values through an easing curve, sampling along an array, and the
 * helpers that reshape a time in 0 to 1. Sampling scales the time by the array length minus one;
 * the whole part picks the left neighbour and the fraction is the blend weight. Blending accepts
 * curve results beyond 1, whereas sampling throws for a time outside the range.
 */
#include "foundation/easing/interpolations.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "foundation/foundation_exception.hpp"

namespace {

using namespace Nuvak::Tween;
using plat::Quaternion;
using plat::Vector2;
using plat::Vector3;

TEST(InterpolationsTest, InterpolateAppliesTheCurveOnceWithoutClamping) {
  int calls = 0;
  // A linear curve that counts its calls, so the results stay easy to predict.
  const Easing::EasingFunction counting = [&](float t) {
    ++calls;
    return t;
  };
  EXPECT_FLOAT_EQ(Interpolations::Interpolate(0.0f, 10.0f, 0.3f, counting), 3.0f);
  const Vector3 v = Interpolations::Interpolate(Vector3(1, 2, 3), Vector3(3, 6, 11), 0.5f, counting);
  // One call per Interpolate, although the second one blends three components.
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(v.x, 2.0f);
  EXPECT_FLOAT_EQ(v.y, 4.0f);
  EXPECT_FLOAT_EQ(v.z, 7.0f);
  const Vector2 w = Interpolations::Interpolate(Vector2(0, 0), Vector2(2, -4), 0.25f, Easing::SmoothStart2);
  // The curve gives 0.25^2 = 0.0625, so the results are 2 x 0.0625 and -4 x 0.0625.
  EXPECT_FLOAT_EQ(w.x, 0.125f);
  EXPECT_FLOAT_EQ(w.y, -0.25f);
  // ElasticOut overshoots to 1.125 at a quarter: the value passes the end.
  EXPECT_NEAR(Interpolations::Interpolate(0.0f, 10.0f, 0.25f, Easing::ElasticOut), 11.25f, 1e-4f);
}

TEST(InterpolationsTest, SampleBlendsTheNeighbours) {
  const std::vector<float> values = {0.0f, 10.0f, 20.0f};
  // 0.75 x (3 - 1) = 1.5, halfway between items 1 and 2.
  EXPECT_FLOAT_EQ(Interpolations::Sample(std::span<const float>(values), 0.75f), 15.0f);
  // Time 1 lands exactly on the last item, which has no right neighbour to blend with.
  EXPECT_FLOAT_EQ(Interpolations::Sample(std::span<const float>(values), 1.0f), 20.0f);
  EXPECT_FLOAT_EQ(Interpolations::Sample(std::span<const float>(values), 0.0f), 0.0f);
  const std::vector<float> one = {5.0f};
  EXPECT_EQ(Interpolations::Sample(std::span<const float>(one), 0.3f), 5.0f);

  const std::vector<Vector2> flat = {{0, 0}, {2, 4}};
  // Sampling flat points returns a Vector3 with z = 0.
  const Vector3 p = Interpolations::Sample(std::span<const Vector2>(flat), 0.5f);
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_EQ(p.z, 0.0f);
  const std::vector<Vector3> points = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}};
  const Vector3 q = Interpolations::Sample(std::span<const Vector3>(points), 0.75f);
  EXPECT_FLOAT_EQ(q.x, 2.0f);
  EXPECT_FLOAT_EQ(q.z, 4.0f);

  const std::vector<Quaternion> rotations = {Quaternion::identity(), Quaternion::euler(0, 90, 0)};
  const Quaternion half = Interpolations::Sample(std::span<const Quaternion>(rotations), 0.5f);
  // The angle gets a wider tolerance because an arc cosine near 1 magnifies rounding errors.
  EXPECT_NEAR(Quaternion::angle(half, Quaternion::euler(0, 45, 0)), 0.0f, 1e-2f);

  int v1 = 0, v2 = 0;
  float tt = 0;
  const std::vector<int> ints = {1, 2, 3};
  // This overload does not blend: it returns the two neighbours and the weight, so it also serves
  // types that cannot be interpolated.
  Interpolations::Sample(std::span<const int>(ints), 0.75f, v1, v2, tt);
  EXPECT_EQ(v1, 2);
  EXPECT_EQ(v2, 3);
  EXPECT_FLOAT_EQ(tt, 0.5f);
}

TEST(InterpolationsTest, SampleOutsideTheArrayThrows) {
  const std::vector<float> values = {0.0f, 10.0f, 20.0f};
  const std::span<const float> s(values);
  // NaN needs its own case because each ordered comparison with it is false, so a test for t < 0
  // or t > 1 would let it through.
  for (float t :
       {1.01f, -0.01f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    EXPECT_THROW(Interpolations::Sample(s, t), NuvakLib::FoundationException) << t;
  EXPECT_THROW(Interpolations::Sample(std::span<const float>(), 0.0f), NuvakLib::FoundationException);
}

TEST(InterpolationsTest, TimeShaping) {
  // The last of 5 items has index 4, and 4 / (5 - 1) = 1.
  EXPECT_EQ(Interpolations::NormalizedIdx(4, 5), 1.0f);
  EXPECT_EQ(Interpolations::NormalizedIdx(1, 5), 0.25f);
  EXPECT_EQ(Interpolations::PingPong(0.25f), 0.5f);
  EXPECT_EQ(Interpolations::PingPong(0.5f), 1.0f);
  EXPECT_EQ(Interpolations::PingPong(0.75f), 0.5f);
  // 1 x 3 = 3 wraps round to 0, so the last repetition ends at its start value rather than at 1.
  EXPECT_EQ(Interpolations::Repeat(1.0f, 3), 0.0f);
  EXPECT_FLOAT_EQ(Interpolations::Repeat(0.5f, 3), 0.5f);
  EXPECT_FLOAT_EQ(Interpolations::Repeat(0.25f, 2), 0.5f);
  // Repeating comes first: 0.25 x 2 = 0.5, which is the peak of the ping-pong.
  EXPECT_EQ(Interpolations::PingPongRepeat(0.25f, 2), 1.0f);
  const float times[] = {0.0f, 0.25f, 0.75f, 1.0f};
  // A swing starts in the middle, drops to 0 at a quarter, rises to 1 at three quarters and
  // returns to the middle.
  const float swings[] = {0.5f, 0.0f, 1.0f, 0.5f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Interpolations::Swing(times[i], 1), swings[i]) << times[i];
  // With two swings, 0.125 is a quarter of the way through the first, its lowest point.
  EXPECT_FLOAT_EQ(Interpolations::Swing(0.125f, 2), 0.0f);
  EXPECT_FLOAT_EQ(Interpolations::Swing(0.5f, 1), 0.5f);
}

}  // namespace
