#include "foundation/geometry/nuv_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/random.hpp"

namespace {

using namespace NuvakLib::Math;
using plat::Vector2;
using plat::Vector3;

TEST(NuvMathTest, SmoothLineRoundsARightAngle) {
  const std::vector<Vector2> line = {{0, 0}, {10, 0}, {10, 10}};
  const std::vector<Vector2> smooth = NuvMath::SmoothLine(line, 1.0f, 7.0f, false);
  // 90 degrees in steps of 7: 12 steps, 13 arc points, plus both ends.
  ASSERT_EQ(smooth.size(), 15u);
  EXPECT_EQ(smooth.front(), Vector2(0, 0));
  EXPECT_EQ(smooth.back(), Vector2(10, 10));
  EXPECT_NEAR(smooth[1].x, 9.0f, 1e-5f);
  EXPECT_NEAR(smooth[1].y, 0.0f, 1e-5f);
  EXPECT_NEAR(smooth[13].x, 10.0f, 1e-5f);
  EXPECT_NEAR(smooth[13].y, 1.0f, 1e-5f);
  for (std::size_t i = 1; i <= 13; ++i) EXPECT_NEAR(Vector2::distance(smooth[i], {9, 1}), 1.0f, 1e-5f) << i;
  // The arc turns counter-clockwise about its centre, in even steps.
  for (std::size_t i = 2; i <= 13; ++i) {
    const Vector2 a = smooth[i - 1] - Vector2(9, 1), b = smooth[i] - Vector2(9, 1);
    EXPECT_GT(a.x * b.y - a.y * b.x, 0.0f);
    EXPECT_NEAR(Vector2::angle(a, b), 90.0f / 12.0f, 1e-3f);
  }
}

TEST(NuvMathTest, SmoothLineLimitsTheRadiusAndKeepsFlatCorners) {
  // Segments of length 2 allow a tangent length of at most 1: the arc radius shrinks to 1.
  const std::vector<Vector2> shortLine = {{0, 0}, {2, 0}, {2, 2}};
  const std::vector<Vector2> smooth = NuvMath::SmoothLine(shortLine, 5.0f, 10.0f, false);
  ASSERT_GT(smooth.size(), 4u);
  EXPECT_NEAR(smooth[1].x, 1.0f, 1e-5f);
  EXPECT_NEAR(Vector2::distance(smooth[2], {1, 1}), 1.0f, 1e-4f);
  // A straight-through point and a repeated point are kept once, never as NaN.
  const std::vector<Vector2> straight = {{0, 0}, {1, 0}, {1, 0}, {2, 0}};
  const std::vector<Vector2> flat = NuvMath::SmoothLine(straight, 1.0f, 5.0f, false);
  for (const auto& p : flat) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
  ASSERT_EQ(flat.size(), 3u);
  EXPECT_EQ(flat[1], Vector2(1, 0));
  // A closed square: four arcs and nothing else.
  const std::vector<Vector2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<Vector2> loop = NuvMath::SmoothLine(square, 1.0f, 30.0f, true);
  EXPECT_EQ(loop.size(), 4u * 4u);
  EXPECT_NEAR(loop[0].x, 0.0f, 1e-5f);
  EXPECT_NEAR(loop[0].y, 1.0f, 1e-5f);
}

TEST(NuvMathTest, FieldOfVisionTable) {
  const Vector3 pos(0, 0, 0), forward(0, 0, 1);
  struct Case {
    Vector3 target;
    float halfAngle;
    float startWidth;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0, 5}, 30.0f, 0.0f, true},
      {{0, 0, -5}, 90.0f, 10.0f, false},
      {{3, 0, 5}, 30.0f, 0.0f, false},
      {{2, 0, 5}, 30.0f, 0.0f, true},
      {{1, 0, 0.1f}, 10.0f, 0.0f, false},
      // A start width of 10 puts the apex 10 behind pos: a target beside pos is inside.
      {{1, 0, 0.1f}, 10.0f, 10.0f, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NuvMath::IsInsideFieldOfVision(pos, forward, c.target, c.halfAngle, c.startWidth), c.inside)
        << c.target.x << " " << c.target.z;
}

TEST(NuvMathTest, NormalsCollinearityAndAngles) {
  // Away from the side point, counter-clockwise when it is on the line.
  EXPECT_EQ(NuvMath::GetNormal({0, 0}, {2, 0}, {1, 1}), Vector2(0, -1));
  EXPECT_EQ(NuvMath::GetNormal({0, 0}, {2, 0}, {1, -1}), Vector2(0, 1));
  EXPECT_EQ(NuvMath::GetNormal({0, 0}, {2, 0}, {5, 0}), Vector2(0, 1));
  EXPECT_EQ(NuvMath::GetNormal({1, 1}, {1, 1}, {5, 0}), Vector2(0, 0));
  EXPECT_TRUE(NuvMath::AreCollinear({0, 0}, {1, 1}, {3, 3}));
  EXPECT_FALSE(NuvMath::AreCollinear({0, 0}, {1, 1}, {3, 3.01f}));
  EXPECT_FLOAT_EQ(NuvMath::AngleBetweenLineAndPoint({0, 0}, {1, 0}, {0, 3}), 90.0f);
  EXPECT_EQ(NuvMath::AngleBetweenLineAndPoint({0, 0}, {0, 0}, {0, 3}), 0.0f);
}

TEST(NuvMathTest, HermiteRunsFromP1ToP2) {
  const Vector3 p0(-1, 0, 0), p1(0, 0, 0), p2(1, 1, 0), p3(2, 1, 0);
  EXPECT_EQ(NuvMath::HermiteInterpolate(p0, p1, p2, p3, 0.0f, 0.0f, 0.0f), p1);
  EXPECT_EQ(NuvMath::HermiteInterpolate(p0, p1, p2, p3, 1.0f, 0.0f, 0.0f), p2);
  // Evenly spaced collinear points with no tension give the straight line at constant speed.
  const Vector3 mid =
      NuvMath::HermiteInterpolate({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(mid.x, 1.25f);
  // Full tension removes the tangents: the smooth step between p1 and p2.
  const Vector3 tense = NuvMath::HermiteInterpolate(p0, p1, p2, p3, 0.5f, 1.0f, 0.0f);
  EXPECT_FLOAT_EQ(tense.x, 0.5f);
  EXPECT_FLOAT_EQ(tense.y, 0.5f);
}

TEST(NuvMathTest, RandomSignGivesBothSigns) {
  plat::Random::initState(7);
  int plus = 0, minus = 0;
  for (int i = 0; i < 200; ++i) (NuvMath::RandomSign() > 0 ? plus : minus)++;
  EXPECT_GT(plus, 50);
  EXPECT_GT(minus, 50);
  EXPECT_EQ(plus + minus, 200);
}

}  // namespace
