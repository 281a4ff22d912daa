#include "platform/demolition/brick_fracture.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(BrickFracture, GridCellsOfABox) {
  const ConvexPolyhedron wall = ConvexPolyhedron::box({0, 0, 0}, {3, 2, 0.5}, FaceKind::Outer);
  const auto cells = brickCells(wall, {3, 2, 1});
  ASSERT_EQ(cells.size(), 6u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(cells[i].volume(), 0.5, 1e-12);
    EXPECT_TRUE(cells[i].isClosed());
    // x fastest, then y.
    const auto c = cells[i].centroid();
    EXPECT_NEAR(c.x, 0.5 + static_cast<double>(i % 3), 1e-12);
    EXPECT_NEAR(c.y, 0.5 + static_cast<double>(i / 3), 1e-12);
  }
  // A corner brick has two cut faces, the middle bottom one three.
  auto cuts = [](const ConvexPolyhedron& p) {
    int n = 0;
    for (const auto& f : p.faces()) n += f.kind == FaceKind::Cut;
    return n;
  };
  EXPECT_EQ(cuts(cells[0]), 2);
  EXPECT_EQ(cuts(cells[1]), 3);
}

TEST(BrickFracture, CellsOutsideASlantedSolidAreDropped) {
  // The half of a 2 x 2 x 1 box below x + y = 2: the far corner cell is empty.
  ConvexPolyhedron wedge = ConvexPolyhedron::box({0, 0, 0}, {2, 2, 1}, FaceKind::Outer);
  wedge = wedge.clipped({detail::normalized({1, 1, 0}), std::sqrt(2.0)}, FaceKind::Outer, 1e-9);
  const auto cells = brickCells(wedge, {2, 2, 1});
  ASSERT_EQ(cells.size(), 3u);
  double total = 0;
  for (const auto& c : cells) total += c.volume();
  EXPECT_NEAR(total, 2.0, 1e-12);
}

TEST(BrickFracture, CountsBelowOneCountAsOne) {
  const ConvexPolyhedron cube = ConvexPolyhedron::box({0, 0, 0}, {1, 1, 1}, FaceKind::Outer);
  EXPECT_EQ(brickCells(cube, {0, -2, 1}).size(), 1u);
  EXPECT_EQ(brickCells(cube, {2, 0, 2}).size(), 4u);
  EXPECT_TRUE(brickCells(ConvexPolyhedron{}, {}).empty());
}

}  // namespace
}  // namespace plat
