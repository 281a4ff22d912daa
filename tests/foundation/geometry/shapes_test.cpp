/*
 * Checks the point lists generated for rectangles and circles, including their order and starting
 * point, with y pointing up.
 */
#include "foundation/geometry/shapes.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace NuvakLib::Math;
using plat::Vector2;
using plat::Vector3;

// Sizes are compared first, since the ASSERT leaves the helper before the loop could index past a
// shorter result.
void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << i;
  }
}

TEST(ShapesTest, RectCornersRunFromTopLeftClockwise) {
  // The arguments are centre and full size, so 2 by 4 reaches 1 sideways and 2 up and down.
  ExpectPoints(Shapes::Rect({0, 0}, {2, 4}), {{-1, 2}, {1, 2}, {1, -2}, {-1, -2}});
  ExpectPoints(Shapes::Rect({3, 1}, {1, 1}), {{2.5f, 1.5f}, {3.5f, 1.5f}, {3.5f, 0.5f}, {2.5f, 0.5f}});
}

TEST(ShapesTest, CircleTurnsCounterClockwiseFromTheTop) {
  ExpectPoints(Shapes::Circle(Vector2(0, 0), 1.0f, 4), {{0, 1}, {-1, 0}, {0, -1}, {1, 0}});
  // The count includes the closing point: 5 points mean four steps of 90 degrees, with the first
  // point repeated at the end.
  ExpectPoints(Shapes::CircleLoop(Vector2(0, 0), 1.0f, 5), {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}});
  ExpectPoints(Shapes::Circle(Vector2(2, 3), 2.0f, 2), {{2, 5}, {2, 1}});
}

TEST(ShapesTest, Vector3FormsKeepTheCentreDepth) {
  const std::vector<Vector3> circle = Shapes::Circle(Vector3(1, 1, 7), 1.0f, 3);
  ASSERT_EQ(circle.size(), 3u);
  for (const auto& p : circle) {
    EXPECT_FLOAT_EQ(p.z, 7.0f);
    EXPECT_NEAR((p - Vector3(1, 1, 7)).magnitude(), 1.0f, 1e-5f);
  }
  const std::vector<Vector3> loop = Shapes::CircleLoop(Vector3(0, 0, -2), 3.0f, 7);
  ASSERT_EQ(loop.size(), 7u);
  EXPECT_NEAR(loop.back().x, loop.front().x, 1e-4f);
  // Seven points make six steps of 60 degrees, so the last returns to the top at y = 3.
  EXPECT_NEAR(loop.back().y, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(loop.back().z, -2.0f);
}

}  // namespace
