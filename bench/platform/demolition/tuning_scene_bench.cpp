#include <benchmark/benchmark.h>

#include "platform/testkit/engine_reset.hpp"
#include "tests/platform/demolition/tuning_scene.hpp"

namespace plat::test {
namespace {

void freshEngine() { testkit::resetEngine(); }

// The whole tuning scene with the good hooks, from the fracture to the rest.
void BM_TuningSceneGoodHooks(benchmark::State& state) {
  TuningSettings settings;
  settings.hooks = goodHooks();
  for (auto _ : state) {
    freshEngine();
    const TuningResult r = runTuningScene(settings);
    benchmark::DoNotOptimize(r.percentage);
    state.counters["percentage"] = r.percentage;
  }
  freshEngine();
}
BENCHMARK(BM_TuningSceneGoodHooks)->Unit(benchmark::kMillisecond)->Iterations(3);

// One fixed step (a frame of exactly one step) while the building comes apart:
// from 1.2 s after the destruction starts, when the split-off clusters land.
void BM_FixedStepInFullDestruction(benchmark::State& state) {
  freshEngine();
  TuningSettings settings;
  settings.hooks = goodHooks();
  TuningScene scene(settings);
  for (int i = 0; i < 60; ++i) scene.step(0.02f);
  for (auto _ : state) scene.step(0.02f);
  freshEngine();
}
BENCHMARK(BM_FixedStepInFullDestruction)->Unit(benchmark::kMillisecond)->Iterations(25);

}  // namespace
}  // namespace plat::test
