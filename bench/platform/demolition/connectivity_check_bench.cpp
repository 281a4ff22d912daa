/*
 * Times one connectivity check on a wall fractured once, before the loop. The pieces are cut into
 * cells, the touching cells become the links of a graph, and the check then runs on a fresh copy
 * of that graph in each iteration.
 */
#include <benchmark/benchmark.h>

#include "platform/demolition/connectivity_check.hpp"
#include "platform/demolition/fragment_links.hpp"
#include "platform/demolition/voronoi_fracture.hpp"

namespace plat {
namespace {

// One check over a 300-fragment wall of ten pieces, 20 of them hooked.
void BM_ConnectivityCheck300(benchmark::State& state) {
  std::vector<ConvexPolyhedron> cells;
  for (int i = 0; i < 10; ++i) {
    // Piece i spans x from i to i + 1, so neighbouring pieces share a face and links can cross
    // from one to the next.
    for (ConvexPolyhedron& c :
         voronoiCells(ConvexPolyhedron::box({i * 1.0, 0, 0}, {i + 1.0, 3, 0.3}, FaceKind::Outer), 30, 5)) {
      cells.push_back(std::move(c));
    }
  }
  const ShardGraph graph(static_cast<int>(cells.size()), touchingPairs(cells, 0));
  std::vector<int> hooked;
  // Shards 0, 15, 30 and so on up to 285, which spreads the hooks along the wall.
  for (int i = 0; i < 20; ++i) hooked.push_back(i * 15);
  std::vector<bool> activated(cells.size(), false), unyielding(cells.size(), false);
  activated[7] = true;
  std::vector<int> all(cells.size());
  for (int i = 0; i < static_cast<int>(all.size()); ++i) all[i] = i;
  for (auto _ : state) {
    // The copies are made off the clock, so that a change to the graph or the cluster cannot reach
    // the next iteration.
    state.PauseTiming();
    ShardGraph g = graph;
    std::vector<int> cluster = all;
    state.ResumeTiming();
    auto result = runConnectivityCheck(g, cluster, activated, hooked, unyielding);
    benchmark::DoNotOptimize(result.childClusters.data());
  }
}
BENCHMARK(BM_ConnectivityCheck300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plat
