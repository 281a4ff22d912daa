// The wake of a level of 300 fragments: the host's systems registered and
// injected, the scene turned into entities, the building cloned from the cache,
// the controller set up with two shooters of two hooks each. The scene file is
// read outside the measurement: the host's object starts inactive and each
// iteration activates it.

#include <benchmark/benchmark.h>

#include "bench/game/bench_level.hpp"

namespace {

using TheGame::Scripts::bench::BenchLevel;

void BM_LevelWake300Fragments(benchmark::State& state) {
  BenchLevel level;
  // The first wake fractures the building and caches it.
  BenchLevel::Load();
  for (auto _ : state) {
    state.PauseTiming();
    BenchLevel::LoadScene();
    state.ResumeTiming();
    benchmark::DoNotOptimize(&BenchLevel::Wake());
  }
  if (level.log.contains("BuildingCreator Exception") || !level.log.contains("Using cached building"))
    state.SkipWithError("the level was not built from the cache");
}
BENCHMARK(BM_LevelWake300Fragments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
