#pragma once
// The environment of a benchmark that plays the fixture level: every
// process-wide state reset, temporary data and asset folders, the project's
// settings, the framework's and the game's types, the game's animator
// controllers, and the fixture level written as "Level300" with a building of
// three walls of 2, 4 and 4 pieces cut into 300 fragments. The log is captured
// (kept quiet). Everything is reset again when it goes.

#include <functional>

#include "base/log.hpp"
#include "platform/io/json.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace TheGame::Scripts::bench {

class BenchLevel {
 public:
  using Change = std::function<void(plat::Json& scene)>;

  /// `change` edits the scene before it is written.
  explicit BenchLevel(const Change& change = {});
  ~BenchLevel();
  BenchLevel(const BenchLevel&) = delete;
  BenchLevel& operator=(const BenchLevel&) = delete;

  base::LogCapture log;

 private:
  plat::testing::TempFolder data_;
  plat::testing::TempFolder assets_;
};

}  // namespace TheGame::Scripts::bench
