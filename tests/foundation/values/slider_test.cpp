/*
 * Checks that a slider holds its value between its two bounds however it is built or moved, and
 * how the normalized forms map that range to 0..1 and -1..1.
 */
#include "foundation/values/slider.hpp"

#include <gtest/gtest.h>

namespace {

using NuvakLib::Utils::Slider;

TEST(SliderTest, ConstructorsClampAndKeepTheLength) {
  const Slider s = Slider::New(0.0f, 10.0f, 12.0f);
  EXPECT_EQ(s.Value(), 10.0f);
  EXPECT_EQ(s.lenght, 10.0f);
  EXPECT_EQ(Slider::New(2.0f, 4.0f, -1.0f).Value(), 2.0f);
  EXPECT_EQ(Slider::New01(0.25f).Value(), 0.25f);
  EXPECT_EQ(Slider::New01(3.0f).Value(), 1.0f);
  EXPECT_EQ(Slider::NewMid(2.0f, 4.0f).Value(), 3.0f);
  EXPECT_EQ(Slider::NewMid(2.0f, 4.0f).SignedNormalized(), 0.0f);
  EXPECT_EQ(Slider::NewFull(2.0f, 4.0f).Value(), 4.0f);
  EXPECT_EQ(Slider::NewEmpty(2.0f, 4.0f).Value(), 2.0f);
  EXPECT_EQ(Slider::NewEmpty(2.0f, 4.0f).SignedNormalized(), -1.0f);
}

TEST(SliderTest, MovesStayInRange) {
  Slider s = Slider::New(-2.0f, 2.0f, 0.0f);
  s.Move(1.5f);
  EXPECT_EQ(s.Value(), 1.5f);
  // The share of the range counted from the lower bound: (1.5 + 2) / 4 = 0.875.
  EXPECT_EQ(s.Normalized(), 0.875f);
  s.Move(5.0f);
  EXPECT_EQ(s.Value(), 2.0f);
  s.Move(-10.0f);
  EXPECT_EQ(s.Value(), -2.0f);
  s.SetNormalizedValue(0.75f);
  // -2 + 0.75 x 4 = 1; shares outside 0..1 end at the nearer bound.
  EXPECT_EQ(s.Value(), 1.0f);
  s.SetNormalizedValue(1.5f);
  EXPECT_EQ(s.Value(), 2.0f);
  s.SetNormalizedValue(-0.5f);
  EXPECT_EQ(s.Value(), -2.0f);
}

}  // namespace
