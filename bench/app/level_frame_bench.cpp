// One whole frame of the shipped game (physics step, every system, the rope
// meshes, the UI) on its largest level: 300 fragments and three shooters of two
// hooks each, measured during the destruction, from a second into the pull.
// The bot plays the level up to there, as in a headless autoplay run.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/autoplay/autoplay_bot.hpp"
#include "app/game_startup.hpp"
#include "app/process_resets.hpp"
#include "base/log.hpp"
#include "base/process_state.hpp"
#include "game/level/level_controller.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/player.hpp"
#include "platform/input/screen.hpp"
#include "platform/io/files.hpp"
#include "shell/player/player_data.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace {

using TheGame::Scripts::LevelController;

constexpr int LargestLevel = 10;

bool InDestruction() {
  const auto* host = plat::findObjectOfType<LevelController>();
  return host != nullptr && host->manager && host->manager->State == LevelController::States::Destruction;
}

void BM_FrameOf300FragmentLevelInDestruction(benchmark::State& state) {
  const plat::testing::TempFolder data;
  const base::LogCapture quiet;
  app::registerProcessResets();
  base::ProcessState::resetAll();
  plat::Screen::setSize(540, 960);
  plat::Files::setPersistentDataPath(data.path());
  TheGame::Scripts::PlayerData::File().SetInt("last_unlocked_level", LargestLevel);
  TheGame::Scripts::PlayerData::Save();

  app::GameOptions options;
  options.autoplay = true;
  options.run.headless = true;
  if (!app::prepareGame(options, NUV_ASSETS)) throw std::runtime_error("the game cannot start");
  app::AutoplayBot bot{app::BotSettings{}};
  int frame = 0;
  for (; frame < 6000 && !InDestruction(); ++frame) {
    plat::Player::frame();
    bot.afterFrame();
  }
  if (!InDestruction()) throw std::runtime_error("the bot never got the level into its destruction");
  for (int i = 0; i < 60; ++i) plat::Player::frame();

  for (auto _ : state) plat::Player::frame();
  state.counters["still_in_destruction"] = InDestruction() ? 1 : 0;
  base::ProcessState::resetAll();
}
BENCHMARK(BM_FrameOf300FragmentLevelInDestruction)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
