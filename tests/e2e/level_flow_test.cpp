#include <gtest/gtest.h>

#include "app/autoplay/run_report.hpp"
#include "platform/io/files.hpp"
#include "tests/e2e/autoplay_run.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace app::test {
namespace {

/// The progress a finished run left in its data folder.
SavedProgress savedIn(const std::filesystem::path& folder) {
  plat::Files::setPersistentDataPath(folder);
  return readSavedProgress();
}

// The bot plays three levels: each reaches its result, and the level after it
// is the next one after a win and the same one after a loss.
TEST(LevelFlow, ThreeLevelsEndInTheirResultsAndLeadToTheRightNextLevel) {
  plat::testing::TempFolder data;
  const AutoplayRun run = runAutoplay(data.path(), {"--levels", "3"});
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<plat::Json> levels = run.levels();
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0]["level"], 1);
  int expected = 1;
  for (const plat::Json& level : levels) {
    SCOPED_TRACE(level.dump());
    EXPECT_EQ(level["level"], expected);
    const bool win = level["result"] == "win";
    EXPECT_TRUE(win || level["result"] == "loss");
    EXPECT_GT(level["frames"].get<int>(), 60) << "a level lasts more than a second";
    EXPECT_LT(level["simulated_s"].get<double>(), 300.0);
    if (win) ++expected;
  }
  const plat::Json summary = run.summary();
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary["levels"], 3);
  EXPECT_EQ(savedIn(data.path()).lastUnlockedLevel, expected);
}

// What the play produced is the same on every run from the same start; the
// wall times are not part of it.
TEST(LevelFlow, TheSameSeedFromTheSameStartGivesTheSameRun) {
  plat::testing::TempFolder first, second;
  const AutoplayRun a = runAutoplay(first.path(), {"--levels", "2", "--seed", "7"});
  const AutoplayRun b = runAutoplay(second.path(), {"--levels", "2", "--seed", "7"});
  ASSERT_EQ(a.exitCode, 0);
  ASSERT_EQ(b.exitCode, 0);
  ASSERT_TRUE(a.summary().is_object());
  EXPECT_EQ(a.summary()["hash"], b.summary()["hash"]);
  ASSERT_EQ(a.levels().size(), b.levels().size());
  for (std::size_t i = 0; i < a.levels().size(); ++i)
    for (const char* member : {"level", "result", "percentage", "coins", "frames"})
      EXPECT_EQ(a.levels()[i][member], b.levels()[i][member]) << "level line " << i << ", " << member;
}

// A second run on the same data folder goes on from the saved level with the
// saved currency.
TEST(LevelFlow, ASecondRunContinuesFromTheSavedProgress) {
  plat::testing::TempFolder data;
  ASSERT_EQ(runAutoplay(data.path(), {"--levels", "2"}).exitCode, 0);
  const SavedProgress before = savedIn(data.path());
  ASSERT_GT(before.currency, 0);

  const AutoplayRun second = runAutoplay(data.path(), {"--levels", "1"});
  ASSERT_EQ(second.exitCode, 0);
  ASSERT_EQ(second.levels().size(), 1u);
  const plat::Json level = second.levels()[0];
  EXPECT_EQ(level["level"], before.lastUnlockedLevel);
  const SavedProgress after = savedIn(data.path());
  const int spentLevels = (after.hookLevel - before.hookLevel) + (after.radiusLevel - before.radiusLevel) +
                          (after.incomeLevel - before.incomeLevel);
  ASSERT_EQ(spentLevels, 0) << "this run buys nothing, so the currency only grows by the level's coins";
  EXPECT_EQ(after.currency, before.currency + level["coins"].get<int>());
}

}  // namespace
}  // namespace app::test
