/*
 * Walks a position along paths of floats with Sampler, forwards and backwards, and checks the
 * segment index, the distance into the segment, the fraction t and the interpolated value.
 * MakeSampler supplies the two callbacks: absolute difference as distance, linear blend as value.
 * The sampler keeps its position between calls, so each expectation builds on the moves before it.
 */
#include "foundation/paths/sampler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/foundation_exception.hpp"

namespace {

using Nuvak::NuvakLib::Math::Sampler;

Sampler<float> MakeSampler() {
  return Sampler<float>([](const float& a, const float& b) { return std::fabs(b - a); },
                        [](const float& a, const float& b, float t) { return a + (b - a) * t; });
}

TEST(SamplerTest, MovesForwardsAndBackwards) {
  const std::vector<float> path = {0.0f, 10.0f, 30.0f};
  Sampler<float> s = MakeSampler();
  s.MoveToStart(path);
  EXPECT_FALSE(s.Move(path, 5.0f));
  EXPECT_EQ(s.t, 0.5f);
  EXPECT_EQ(s.currentValue, 5.0f);
  // From 5 to 20: the first segment ends at 10, so the remaining 10 of the 15 carry into the
  // second, which is 20 long, giving t = 0.5.
  EXPECT_FALSE(s.Move(path, 15.0f));
  EXPECT_EQ(s.currentIdx, 1);
  EXPECT_EQ(s.currentDistanceToIdx, 10.0f);
  EXPECT_EQ(s.t, 0.5f);
  EXPECT_EQ(s.currentValue, 20.0f);
  // Only 10 of the path is left, so the move stops at the end and the index stays on the last
  // segment instead of going on to the last point.
  EXPECT_TRUE(s.Move(path, 100.0f));
  EXPECT_EQ(s.t, 1.0f);
  EXPECT_EQ(s.currentIdx, 1);
  EXPECT_EQ(s.currentDistanceToIdx, 20.0f);
  EXPECT_EQ(s.currentValue, 30.0f);
  // Going back 25 from 30 uses up the 20 of segment 1 and takes 5 off segment 0. Here true means
  // the move stayed on the path; the next call runs past the start and returns false.
  EXPECT_TRUE(s.MoveBack(path, 25.0f));
  EXPECT_EQ(s.currentIdx, 0);
  EXPECT_EQ(s.currentValue, 5.0f);
  EXPECT_EQ(s.t, 0.5f);
  EXPECT_FALSE(s.MoveBack(path, 10.0f));
  EXPECT_EQ(s.currentIdx, 0);
  EXPECT_EQ(s.currentValue, 0.0f);
  EXPECT_EQ(s.t, 0.0f);
}

TEST(SamplerTest, DegeneratePathsStayFinite) {
  const std::vector<float> repeated = {0.0f, 0.0f, 10.0f};
  Sampler<float> s = MakeSampler();
  s.MoveToStart(repeated);
  EXPECT_FALSE(s.Move(repeated, -1.0f));
  EXPECT_TRUE(std::isfinite(s.t));
  EXPECT_EQ(s.currentValue, 0.0f);
  s.MoveToStart(repeated);
  // Even a move of zero steps over the zero-length first segment, where t would otherwise be 0 /
  // 0.
  EXPECT_FALSE(s.Move(repeated, 0.0f));
  EXPECT_EQ(s.currentIdx, 1);
  EXPECT_EQ(s.t, 0.0f);
  s.currentIdx = 0;
  s.currentDistanceToIdx = 0.0f;
  EXPECT_TRUE(s.MoveBack(repeated, 0.0f));  // stops on the zero-length segment
  EXPECT_EQ(s.t, 0.0f);

  const std::vector<float> single = {7.0f};
  s.MoveToStart(single);
  EXPECT_TRUE(s.Move(single, 3.0f));
  EXPECT_EQ(s.currentValue, 7.0f);
  EXPECT_EQ(s.t, 1.0f);
  EXPECT_FALSE(s.MoveBack(single, 1.0f));
  EXPECT_EQ(s.currentValue, 7.0f);
  EXPECT_THROW(s.MoveToStart(std::vector<float>{}), NuvakLib::FoundationException);
  // Index 5 lies outside the three-point path, and must be rejected before a point is read.
  s.currentIdx = 5;
  EXPECT_THROW(s.MoveBack(repeated, 1.0f), NuvakLib::FoundationException);
}

}  // namespace
