#include "platform/demolition/fragment_links.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/demolition/voronoi_fracture.hpp"

namespace plat {
namespace {

using detail::Vec3d;
using Pairs = std::vector<std::pair<int, int>>;

ConvexPolyhedron box(Vec3d min, Vec3d max) { return ConvexPolyhedron::box(min, max, FaceKind::Outer); }

TEST(FragmentLinks, FacesThatMeetWithArea) {
  struct Case {
    const char* name;
    Vec3d otherMin;
    double expand;
    bool linked;
  };
  // The other box is a unit box placed at otherMin next to the unit box at the origin.
  const Case cases[] = {
      {"face to face", {1, 0, 0}, 0, true},
      {"face to face, half overlap", {1, 0.5, 0.5}, 0, true},
      {"within the slack", {1 + linkSlack * 0.5, 0, 0}, 0, true},
      {"gap beyond the slack", {1.01, 0, 0}, 0, false},
      {"gap within expand", {1.2, 0, 0}, 0.25, true},
      {"gap beyond expand", {1.3, 0, 0}, 0.25, false},
      {"edge to edge only", {1, 1, 0}, 0, false},
      {"corner to corner only", {1, 1, 1}, 0, false},
      {"faces in one plane, side by side apart", {1, 2, 0}, 0, false},
      {"slightly sunk into each other", {1 - linkSlack * 0.5, 0.2, 0}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ConvexPolyhedron> solids = {box({0, 0, 0}, {1, 1, 1}),
                                                  box(c.otherMin, c.otherMin + Vec3d{1, 1, 1})};
    EXPECT_EQ(touchingPairs(solids, c.expand), (c.linked ? Pairs{{0, 1}} : Pairs{}));
  }
}

TEST(FragmentLinks, ARowOfBricksLinksOnlyNeighbours) {
  std::vector<ConvexPolyhedron> row;
  for (int i = 4; i >= 0; --i) row.push_back(box({i * 1.0, 0, 0}, {i + 1.0, 1, 1}));  // listed right to left
  EXPECT_EQ(touchingPairs(row, 0), (Pairs{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
  row.push_back(ConvexPolyhedron{});
  EXPECT_EQ(touchingPairs(row, 0).size(), 4u);
}

// Inside one piece the neighbours are exactly the cells whose bisector face
// has area, found here from the sites rather than by the overlap test.
TEST(FragmentLinks, VoronoiNeighboursAreTheCellsSharingABisectorFace) {
  const ConvexPolyhedron piece = box({0, 0, 0}, {2, 1.5, 0.4});
  const auto sites = voronoiSites(piece, 30, 5);
  const auto cells = voronoiCells(piece, 30, 5);
  std::set<std::pair<int, int>> expected;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    for (const auto& f : cells[i].faces()) {
      if (f.kind != FaceKind::Cut) continue;
      const auto& v = cells[i].vertices();
      double area = 0;
      for (std::size_t k = 1; k + 1 < f.loop.size(); ++k) {
        area +=
            detail::length(detail::cross(v[f.loop[k]] - v[f.loop[0]], v[f.loop[k + 1]] - v[f.loop[0]])) / 2;
      }
      if (area <= linkMinArea * 10) continue;  // slivers sit on the test's threshold
      for (int j = 0; j < static_cast<int>(sites.size()); ++j) {
        if (j == i) continue;
        const Vec3d n = detail::normalized(sites[j] - sites[i]);
        if (detail::dot(n, f.plane.normal) > 1 - 1e-9) expected.insert(std::minmax(i, j));
      }
    }
  }
  const Pairs found = touchingPairs(cells, 0);
  const std::set<std::pair<int, int>> foundSet(found.begin(), found.end());
  for (const auto& p : expected) EXPECT_TRUE(foundSet.count(p)) << p.first << "-" << p.second;
  EXPECT_GE(found.size(), expected.size());
  EXPECT_LE(found.size(), expected.size() + 3);  // at most a few sliver faces above the area threshold
  EXPECT_GE(found.size(), cells.size() - 1);     // the cells of a convex piece are connected
}

TEST(FragmentLinks, CellsOfTwoPiecesLinkAcrossTheirCommonFace) {
  std::vector<ConvexPolyhedron> cells = voronoiCells(box({0, 0, 0}, {1, 1, 1}), 10, 5);
  const auto right = voronoiCells(box({1, 0, 0}, {2, 1, 1}), 10, 5);
  cells.insert(cells.end(), right.begin(), right.end());
  int across = 0;
  for (const auto& [i, j] : touchingPairs(cells, 0)) {
    if (i < 10 && j >= 10) {
      ++across;
      // Both cells reach the plane x = 1.
      Vec3d lo, hi;
      cells[i].bounds(lo, hi);
      EXPECT_NEAR(hi.x, 1, 1e-9);
      cells[j].bounds(lo, hi);
      EXPECT_NEAR(lo.x, 1, 1e-9);
    }
  }
  EXPECT_GT(across, 0);
}

}  // namespace
}  // namespace plat
