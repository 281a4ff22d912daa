#pragma once
// The gameplay benchmarks' level: the test fixture's level with a building of
// three walls of 2, 4 and 4 pieces fractured into 300 fragments, saved as the
// scene "Level300" with its host inactive, beside the game's animators, in fresh data and asset folders,
// with every process-wide state reset before and after.

#include <memory>
#include <stdexcept>

#include "base/log.hpp"
#include "game/level/level_controller.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace TheGame::Scripts::bench {

class BenchLevel {
 public:
  BenchLevel();
  ~BenchLevel();
  BenchLevel(const BenchLevel&) = delete;
  BenchLevel& operator=(const BenchLevel&) = delete;

  /// Loads "Level300" with its host still asleep.
  static void LoadScene();
  /// Wakes the loaded scene's host: the level is built.
  static LevelController& Wake();
  /// LoadScene, then Wake.
  static LevelController& Load();
  /// Load, then one frame to start the level and one in `state`.
  static LevelController& LoadIn(int state);

  /// The host's system of type S.
  template <class S>
  static S& SystemOf(LevelController& host) {
    for (auto& system : host.manager->systems)
      if (auto* s = dynamic_cast<S*>(system.get())) return *s;
    throw std::runtime_error("the level has no such system");
  }

  base::LogCapture log;

 private:
  plat::testing::TempFolder data_;
  plat::testing::TempFolder assets_;
};

}  // namespace TheGame::Scripts::bench
