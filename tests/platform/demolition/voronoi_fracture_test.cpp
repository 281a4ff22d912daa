/*
 * Cuts convex solids into Voronoi cells and checks the properties other code can build on: the
 * cells fill the solid without overlap, are closed and convex, match their sites by index and
 * repeat for the same seed. Volume sums, random sample points and surface area each look at the
 * partition in a different way. The solids range from a cube to a thin plate, a long beam and a
 * wedge.
 */
#include "platform/demolition/voronoi_fracture.hpp"

#include <gtest/gtest.h>

#include <random>

namespace plat {
namespace {

using detail::Vec3d;

struct Source {
  const char* name;
  ConvexPolyhedron solid;
  int amount;
  int seed;
};

std::vector<Source> sources() {
  ConvexPolyhedron wedge = ConvexPolyhedron::box({0, 0, 0}, {2, 2, 2}, FaceKind::Outer);
  // The plane x + y = 2 halves the box from volume 8 to 4. The new face is marked Outer because it
  // is part of the source's surface, not a fracture cut.
  wedge = wedge.clipped({detail::normalized({1, 1, 0}), std::sqrt(2.0)}, FaceKind::Outer, 1e-9);
  return {
      {"cube, 30 cells", ConvexPolyhedron::box({-1, -1, -1}, {1, 1, 1}, FaceKind::Outer), 30, 5},
      {"thin wall piece, 30 cells", ConvexPolyhedron::box({0, 0, 0}, {3, 2, 0.25}, FaceKind::Outer), 30, 5},
      {"long beam, 12 cells", ConvexPolyhedron::box({0, 0, 0}, {6, 0.3, 0.3}, FaceKind::Outer), 12, -77},
      {"wedge, 50 cells", wedge, 50, 123456},
      {"cube, 2 cells", ConvexPolyhedron::box({0, 0, 0}, {1, 1, 1}, FaceKind::Outer), 2, 0},
  };
}

TEST(VoronoiFracture, CellsPartitionTheSolid) {
  for (const Source& s : sources()) {
    SCOPED_TRACE(s.name);
    const std::vector<ConvexPolyhedron> cells = voronoiCells(s.solid, s.amount, s.seed);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(s.amount));
    double total = 0;
    for (const ConvexPolyhedron& cell : cells) {
      EXPECT_GT(cell.volume(), 0);
      EXPECT_TRUE(cell.isClosed());
      EXPECT_TRUE(cell.isConvex(1e-9));
      total += cell.volume();
    }
    // The sum alone cannot tell an overlap from a gap of equal size, so sample points follow.
    EXPECT_NEAR(total, s.solid.volume(), s.solid.volume() * 1e-9);

    // Points of the solid lie in exactly one cell (ties on shared faces aside).
    Vec3d min, max;
    s.solid.bounds(min, max);
    // A fixed seed keeps the sample points the same on every run.
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int tested = 0;
    while (tested < 300) {
      const Vec3d p{min.x + (max.x - min.x) * unit(rng), min.y + (max.y - min.y) * unit(rng),
                    min.z + (max.z - min.z) * unit(rng)};
      // Only accepted points are counted, so the wedge also gets its 300 although about half of
      // the draws from its bounding box miss it.
      if (!s.solid.contains(p, 1e-6)) continue;
      ++tested;
      int inside = 0, touching = 0;
      for (const ConvexPolyhedron& cell : cells) {
        // The margin's sign sets the strictness: 1e-7 asks for a point clearly inside, -1e-7 also
        // accepts one just outside. A point on a face shared by two cells counts 0 inside and 2
        // touching, and passes both checks.
        inside += cell.contains(p, 1e-7);
        touching += cell.contains(p, -1e-7);
      }
      EXPECT_LE(inside, 1);
      EXPECT_GE(touching, 1);
    }
  }
}

TEST(VoronoiFracture, EverySiteLiesInItsOwnCell) {
  const ConvexPolyhedron cube = ConvexPolyhedron::box({0, 0, 0}, {1, 1, 1}, FaceKind::Outer);
  const auto sites = voronoiSites(cube, 40, 9);
  // Sites and cells are computed separately from the same solid, amount and seed, so they agree
  // only if both calls draw the same sites in the same order.
  const auto cells = voronoiCells(cube, 40, 9);
  ASSERT_EQ(sites.size(), cells.size());
  for (std::size_t i = 0; i < sites.size(); ++i) EXPECT_TRUE(cells[i].contains(sites[i], 0));
}

TEST(VoronoiFracture, SameSeedSameCellsOtherSeedOtherCells) {
  const ConvexPolyhedron cube = ConvexPolyhedron::box({0, 0, 0}, {2, 1, 0.5}, FaceKind::Outer);
  const auto a = voronoiCells(cube, 25, 5);
  const auto b = voronoiCells(cube, 25, 5);
  const auto c = voronoiCells(cube, 25, 6);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Vertices are compared exactly, since equal input has to repeat to the last bit.
    EXPECT_EQ(a[i].vertices(), b[i].vertices());
    EXPECT_EQ(a[i].faces().size(), b[i].faces().size());
  }
  EXPECT_NE(voronoiSites(cube, 25, 5), voronoiSites(cube, 25, 6));
  EXPECT_NE(a[0].vertices(), c[0].vertices());
}

TEST(VoronoiFracture, OuterFacesStayOuterAndCutsAreMarked) {
  const ConvexPolyhedron cube = ConvexPolyhedron::box({0, 0, 0}, {1, 1, 1}, FaceKind::Outer);
  double outerArea = 0;
  for (const ConvexPolyhedron& cell : voronoiCells(cube, 20, 3)) {
    for (const auto& f : cell.faces()) {
      const auto& v = cell.vertices();
      double area = 0;
      // The face is split into a fan from its first corner, which works because it is convex: a
      // loop of 5 corners gives 3 triangles.
      for (std::size_t k = 1; k + 1 < f.loop.size(); ++k) {
        area +=
            detail::length(detail::cross(v[f.loop[k]] - v[f.loop[0]], v[f.loop[k + 1]] - v[f.loop[0]])) / 2;
      }
      // The target is the cube's surface, 6 x 1. A cut marked Outer would raise the sum, an outer
      // face marked Cut would lower it.
      if (f.kind == FaceKind::Outer) outerArea += area;
    }
  }
  // The outer faces of the cells tile the cube's surface.
  EXPECT_NEAR(outerArea, 6.0, 1e-9);
}

TEST(VoronoiFracture, AmountEdgeCases) {
  const ConvexPolyhedron cube = ConvexPolyhedron::box({0, 0, 0}, {1, 1, 1}, FaceKind::Outer);
  // A single site has no neighbour to be cut from, so the cell is the whole cube.
  const auto one = voronoiCells(cube, 1, 5);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0].volume(), 1.0, 1e-12);
  EXPECT_TRUE(voronoiCells(cube, 0, 5).empty());
  // A negative amount acts like 0 and an empty solid gives no cells.
  EXPECT_TRUE(voronoiCells(cube, -4, 5).empty());
  EXPECT_TRUE(voronoiCells(ConvexPolyhedron{}, 10, 5).empty());
}

}  // namespace
}  // namespace plat
