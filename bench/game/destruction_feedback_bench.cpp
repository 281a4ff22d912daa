// One frame of the destruction percentage and its feedback on a building of
// 300 fragments of which 270 are held in 30 split-off clusters, with ten
// playing demolition sources: both systems' Update, as the frame runs them.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/bench_level.hpp"
#include "ecs/d_time.hpp"
#include "game/controller/controller_serialized.hpp"
#include "game/destruction/destruction_feed_back_system.hpp"
#include "game/destruction/destruction_percentage_calculator_system.hpp"
#include "game/level/level_settings_mono.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/demolition/demolition_cluster.hpp"
#include "platform/demolition/demolition_sound.hpp"

namespace {

using namespace TheGame::Scripts;
using bench::BenchLevel;

// Two hand-called Updates are timed, not a whole frame. The percentage system runs first, so the
// feedback system reads the value of the same pass.
void BM_PercentageAndFeedback300Fragments30Clusters(benchmark::State& state) {
  BenchLevel level;
  LevelController& host = BenchLevel::LoadIn(LevelController::States::Destruction);

  plat::DemolitionConnectivity& building =
      *plat::findObjectOfType<LevelSettingsMono>()->levelSettings.building;
  for (int k = 0; k < 30; ++k) {
    // Cluster k takes shards 10k to 10k + 8 and leaves out 10k + 9: for k = 2 that is 20 to 28,
    // with 29 left out. No shard falls into two clusters, and 30 shards stay outside them.
    std::vector<int> shards;
    for (int i = 0; i < 9; ++i) shards.push_back(k * 10 + i);
    plat::DemolitionCluster::create(building, shards);
  }
  for (int i = 0; i < 10; ++i)
    plat::DemolitionSound::playingSources().emplace_back(
        &plat::GameObject::create("Sound").addComponent<plat::AudioSource>());

  auto& percentage = BenchLevel::SystemOf<DestructionPercentageCalculatorSystem>(host);
  auto& feedBack = BenchLevel::SystemOf<DestructionFeedBackSystem>(host);
  // Held by reference, so the reads in the loop and in the final check see what the systems last
  // wrote.
  const auto& controller = plat::findObjectOfType<ControllerSerialized>()
                               ->getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>()
                               ->entity.GetComponent<Controller::Components::ControllerComp>();
  // No frame runs inside the loop, so the time step is set by hand and stays the same for each
  // pass.
  Nuvak::Ecs::DTime::deltaTime = 1.0f / 60.0f;
  for (auto _ : state) {
    percentage.Update();
    feedBack.Update();
    benchmark::DoNotOptimize(controller.destructionPercentage);
  }
  // A building with other counts would give a time that cannot be compared, so the run is then
  // reported as an error.
  if (building.initShardAmount != 300 || building.tempChildClusters.size() != 30 ||
      controller.destructionPercentage != 10)
    state.SkipWithError("the building is not the one measured");
}
BENCHMARK(BM_PercentageAndFeedback300Fragments30Clusters)->Unit(benchmark::kMicrosecond);

}  // namespace
