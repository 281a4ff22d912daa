/*
 * Times the fracture of a whole building: each box piece is cut into cells, each cell gets its
 * mesh data, and the touching cells are then paired across all the pieces. The pieces are built
 * once, outside the measurement.
 */
#include <benchmark/benchmark.h>

#include "platform/demolition/fragment_links.hpp"
#include "platform/demolition/fragment_mesh_data.hpp"
#include "platform/demolition/voronoi_fracture.hpp"

namespace plat {
namespace {

using detail::Vec3d;

// The tuning building: three walls of 2, 4 and 4 box pieces, 30 cells each.
std::vector<ConvexPolyhedron> buildingPieces() {
  std::vector<ConvexPolyhedron> pieces;
  auto add = [&](Vec3d min, Vec3d max) {
    pieces.push_back(ConvexPolyhedron::box(min, max, FaceKind::Outer));
  };
  // Along z the two pieces run from -2 to 0 and from 0 to 2.
  for (int k = 0; k < 2; ++k) add({-2.3, 0, -2.0 + 2.0 * k}, {-2.0, 3, 2.0 * k});
  for (int i = 0; i < 2; ++i) {
    // Two by two pieces; i = 1, j = 1 gives x from 0 to 2.3 and y from 1.5 to 3.
    for (int j = 0; j < 2; ++j) add({-2.3 + 2.3 * i, 1.5 * j, 2.0}, {2.3 * i, 1.5 * (j + 1), 2.3});
  }
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) add({2.0, 1.5 * j, -2.0 + 2.0 * i}, {2.3, 1.5 * (j + 1), 2.0 * i});
  }
  return pieces;
}

void BM_FractureBuilding(benchmark::State& state) {
  const std::vector<ConvexPolyhedron> pieces = buildingPieces();
  for (auto _ : state) {
    std::vector<ConvexPolyhedron> cells;
    std::vector<FragmentMeshData> meshes;
    for (const ConvexPolyhedron& piece : pieces) {
      for (ConvexPolyhedron& cell : voronoiCells(piece, 30, 5)) {
        // The mesh is built before the cell is moved from, since the move may leave the cell
        // empty.
        meshes.push_back(buildFragmentMeshData(cell, cell.centroid()));
        cells.push_back(std::move(cell));
      }
    }
    // Runs once over the cells of all the pieces, so that links between neighbouring pieces are
    // found too.
    auto links = touchingPairs(cells, 0);
    benchmark::DoNotOptimize(links.data());
    benchmark::DoNotOptimize(meshes.data());
  }
}
BENCHMARK(BM_FractureBuilding)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plat

BENCHMARK_MAIN();
