#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "foundation/paths/path_math.hpp"

namespace {

using namespace NuvakLib::Math;
using plat::Vector3;

// One walker step of a frame along a 64-point path, restarting at the end.
void BM_PathWalkerStep(benchmark::State& state) {
  std::vector<Vector3> path;
  for (int i = 0; i < 64; ++i)
    path.emplace_back(static_cast<float>(i), std::sin(static_cast<float>(i) * 0.3f), 0.0f);
  PathWalker walker = PathMath::GetStartWalker(path);
  for (auto _ : state) {
    if (PathMath::Walk(path, walker, 0.05f)) walker = PathMath::GetStartWalker(path);
    benchmark::DoNotOptimize(walker);
  }
}
BENCHMARK(BM_PathWalkerStep);

}  // namespace
