#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/io/files.hpp"
#include "shell/player/player_data.hpp"
#include "tests/e2e/autoplay_run.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace app::test {
namespace {

/// A data folder whose save has unlocked `level` and bought nothing.
void unlock(const std::filesystem::path& data, int level) {
  plat::Files::setPersistentDataPath(data);
  TheGame::Scripts::PlayerData::File().SetInt("last_unlocked_level", level);
  ASSERT_TRUE(TheGame::Scripts::PlayerData::Save());
  TheGame::Scripts::PlayerData::ResetForTests();
}

// The bot's aim wins the first level at the starting upgrades, while a large
// level played at them is lost: over a few seeds both results occur, and no
// run has a stuck level.
TEST(Seeds, AFewSeedsGiveBothWinsAndLosses) {
  std::set<std::string> results;
  std::string seen;  // level by level, for the failure message
  for (const char* seed : {"1", "2", "3"})
    for (const int level : {1, 11}) {
      SCOPED_TRACE(std::string("seed ") + seed + ", level " + std::to_string(level));
      plat::testing::TempFolder data;
      unlock(data.path(), level);
      const AutoplayRun run = runAutoplay(data.path(), {"--levels", "1", "--seed", seed});
      ASSERT_EQ(run.exitCode, 0);
      ASSERT_EQ(run.levels().size(), 1u);
      EXPECT_EQ(run.levels()[0]["level"], level);
      results.insert(run.levels()[0]["result"].get<std::string>());
      seen += run.levels()[0].dump() + "\n";
    }
  EXPECT_TRUE(results.contains("win")) << seen;
  EXPECT_TRUE(results.contains("loss")) << seen;
}

}  // namespace
}  // namespace app::test
