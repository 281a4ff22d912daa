// One pass of the level end's rest test over the 300 fragments of a building
// in view: the routine's steps from one pass's first fragment to the next
// pass's, with one fragment moved before each pass so the building never rests.

#include <benchmark/benchmark.h>

#include "bench/game/bench_level.hpp"
#include "foundation/extensions/camera_extensions.hpp"
#include "game/level_end/level_end_permit_system.hpp"
#include "platform/render/camera.hpp"

namespace {

using namespace TheGame::Scripts;
using bench::BenchLevel;

void BM_RestTestPass300Fragments(benchmark::State& state) {
  BenchLevel level;
  LevelController& host = BenchLevel::LoadIn(LevelController::States::Destruction);

  auto& permit = BenchLevel::SystemOf<LevelEndPermitSystem>(host);
  const auto& fragments = permit.levelState->fragments;
  int inView = 0;
  for (const auto& f : fragments)
    if (NuvakLib::CameraExtensions::NuvContainsPoint(*plat::Camera::main(), f->position().xy())) ++inView;
  permit.StartCoroutine(permit.DetectStop());
  permit.coroutineManager.Update();  // the positions recorded

  plat::Transform& moved = *fragments.front();
  const plat::Vector3 place = moved.position();
  bool away = false;
  for (auto _ : state) {
    state.PauseTiming();
    away = !away;
    const plat::Vector3 target = place + plat::Vector3{0.0f, 0.0f, away ? 1.0f : 0.0f};
    moved.setPosition(target);
    state.ResumeTiming();
    int steps = 0;
    do {
      permit.coroutineManager.Update();
      ++steps;
    } while (permit.fragmentOldPositions.front() != target && steps < 100);
    if (steps == 100) state.SkipWithError("the moved fragment was never visited");
  }
  state.counters["fragments"] = static_cast<double>(fragments.size());
  state.counters["inView"] = inView;
  if (permit.coroutineManager.Count() != 1) state.SkipWithError("the rest test ended");
}
BENCHMARK(BM_RestTestPass300Fragments)->Unit(benchmark::kMicrosecond);

}  // namespace
