#include "foundation/geometry/polygon_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace NuvakLib::Math;
using plat::Vector2;
using plat::Vector3;

const std::vector<Vector2> kSquareCcw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(PolygonMathTest, AreaAndOrientationOfTheUnitSquare) {
  EXPECT_FLOAT_EQ(PolygonMath::Area(kSquareCcw), 1.0f);
  EXPECT_TRUE(PolygonMath::IsClockwise(kSquareCcw));
  const std::vector<Vector2> reversed(kSquareCcw.rbegin(), kSquareCcw.rend());
  EXPECT_FLOAT_EQ(PolygonMath::Area(reversed), -1.0f);
  EXPECT_FALSE(PolygonMath::IsClockwise(reversed));
  // The Vector3 form ignores z.
  const std::vector<Vector3> lifted = {{0, 0, 5}, {2, 0, -1}, {2, 3, 7}, {0, 3, 0}};
  EXPECT_FLOAT_EQ(PolygonMath::Area(lifted), 6.0f);
  EXPECT_FLOAT_EQ(PolygonMath::Area(std::vector<Vector2>{}), 0.0f);
}

TEST(PolygonMathTest, IsInsidePolygonTable) {
  // An L shape, so a concave notch is part of the table.
  const std::vector<Vector2> l = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, true},  {{3.5f, 0.5f}, true},   {{0.5f, 3.5f}, true},  {{2.0f, 2.0f}, false},
      {{5.0f, 0.5f}, false}, {{-1.0f, 2.0f}, false}, {{0.5f, 5.0f}, false}, {{2.5f, 0.99f}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PolygonMath::IsInsidePolygon(l, c.point), c.inside) << c.point.x << ", " << c.point.y;
    std::vector<Vector3> l3;
    for (const auto& p : l) l3.emplace_back(p.x, p.y, 9.0f);
    EXPECT_EQ(PolygonMath::IsInsidePolygon(l3, c.point), c.inside);
  }
}

TEST(PolygonMathTest, ResizeMovesAlongBisectorsSeeingEarlierMoves) {
  // A square grows outwards: the first corner moves by exactly the offset along its
  // diagonal, not by offset * sqrt(2).
  std::vector<Vector2> square = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  PolygonMath::ResizePolygon(square, 1.0f);
  const float d = 1.0f / std::sqrt(2.0f);
  EXPECT_NEAR(square[0].x, 1.0f + d, 1e-5f);
  EXPECT_NEAR(square[0].y, 1.0f + d, 1e-5f);
  // Point 1 already sees point 0 moved, so its bisector is no longer the diagonal.
  const Vector2 cur(-1, 1), prev = square[0], next(-1, -1);
  const Vector2 dir = ((cur - next).normalized() + (cur - prev).normalized()).normalized();
  EXPECT_NEAR(square[1].x, cur.x + dir.x, 1e-5f);
  EXPECT_NEAR(square[1].y, cur.y + dir.y, 1e-5f);
  EXPECT_GT(std::fabs(dir.x + d), 1e-3f);

  std::vector<Vector3> square3 = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  PolygonMath::ResizePolygon(square3, -0.5f);
  EXPECT_NEAR(square3[0].x, 1.0f - 0.5f * d, 1e-5f);
  EXPECT_NEAR(square3[0].y, 1.0f - 0.5f * d, 1e-5f);
}

TEST(PolygonMathTest, CombineBridgesTheHoleIntoTheOutline) {
  const std::vector<Vector2> outer = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Vector2> hole = {{4, 4}, {4, 6}, {6, 6}, {6, 4}};
  const std::vector<Vector2> merged = PolygonMath::Combine(outer, hole);
  ASSERT_EQ(merged.size(), outer.size() + hole.size() + 2);
  // The hole's rightmost point is (6, 6) (first of equals); the straddling edge to its
  // right is (10, 0)-(10, 10), whose end with the larger x is its first one.
  const std::vector<Vector2> expected = {{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0},
                                         {6, 6},  {6, 4},   {4, 4},  {4, 6}, {6, 6}};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(merged[i], expected[i]) << i;
}

TEST(PolygonMathTest, CombineAllMergesTheRightmostHoleFirst) {
  const std::vector<Vector2> outer = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
  const std::vector<Vector2> left = {{2, 4}, {2, 6}, {4, 6}, {4, 4}};
  const std::vector<Vector2> right = {{14, 4}, {14, 6}, {16, 6}, {16, 4}};
  const std::vector<Vector2> merged = PolygonMath::CombineAll(outer, {left, right});
  const std::vector<Vector2> expected = PolygonMath::Combine(PolygonMath::Combine(outer, right), left);
  ASSERT_EQ(merged.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(merged[i], expected[i]) << i;
  EXPECT_EQ(merged.size(), 4u + 4u + 2u + 4u + 2u);
}

}  // namespace
