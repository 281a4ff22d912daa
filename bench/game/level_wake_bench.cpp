// The wake of a level of 300 fragments: the host's systems registered and
// injected, the scene turned into entities, the building cloned from the cache,
// the controller set up with two shooters of two hooks each. The scene file is
// read outside the measurement: the host's object starts inactive and each
// iteration activates it.

#include <benchmark/benchmark.h>

#include "bench/game/bench_level.hpp"
#include "game/level/level_controller.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/scene/scene_manager.hpp"

namespace {

void BM_LevelWake300Fragments(benchmark::State& state) {
  const TheGame::Scripts::bench::BenchLevel level([](plat::Json& scene) {
    for (plat::Json& node : scene)
      if (node.value("id", "") == "level") node["active"] = false;
  });

  auto wake = [] {
    auto* host = plat::findObjectOfType<TheGame::Scripts::LevelController>(true);
    host->gameObject().setActive(true);
    return host;
  };
  // The first wake fractures the building and caches it.
  plat::SceneManager::loadScene("Level300");
  wake();
  for (auto _ : state) {
    state.PauseTiming();
    plat::SceneManager::loadScene("Level300");
    state.ResumeTiming();
    benchmark::DoNotOptimize(wake());
  }
  if (level.log.contains("BuildingCreator Exception") || !level.log.contains("Using cached building"))
    state.SkipWithError("the level was not built from the cache");
}
BENCHMARK(BM_LevelWake300Fragments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
