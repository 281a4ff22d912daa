/*
 * Checks the text a run prints, the hash that identifies its outcome, and the progress read back
 * from disk. One sample result feeds both the line tests and the hash tests. The hash tests change
 * one value at a time and compare with a reference, while the progress test goes through the real
 * player data in the fixture's data folder.
 */
#include "app/autoplay/run_report.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/io/json.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "tests/app/app_test.hpp"

namespace app::test {
namespace {

using TheGame::Scripts::PlayerData;

// The simulated time has more than two decimals on purpose: 20.5667 must be printed as 20.57.
LevelResult sample() {
  LevelResult r;
  r.level = 3;
  r.win = true;
  r.percentage = 87;
  r.coins = 14;
  r.frames = 1234;
  r.simulatedSeconds = 20.5667;
  r.wallSeconds = 0.41;
  return r;
}

using RunReportTest = AppTest;

TEST_F(RunReportTest, JsonLinesHoldTheirMembersInTheDocumentedOrder) {
  // Parsing and dumping again removes differences in spacing, while the order of the members still
  // counts.
  const plat::Json level = plat::parseJson(levelLine(sample(), true)).value;
  EXPECT_EQ(
      plat::dumpCompact(level),
      R"({"level":3,"result":"win","percentage":87,"coins":14,"frames":1234,"simulated_s":20.57,"wall_s":0.41})");

  // Losses and speed are derived: 3 - 2 gives 1 loss, and 61.8 / 1.2 gives a speed of 51.5.
  RunSummary s{3, 2, 61.8, 1.2, "00ff"};
  const plat::Json summary = plat::parseJson(summaryLine(s, true)).value;
  EXPECT_EQ(
      plat::dumpCompact(summary),
      R"({"summary":{"levels":3,"wins":2,"losses":1,"simulated_s":61.8,"wall_s":1.2,"speed":51.5,"hash":"00ff"}})");

  const plat::Json stuck = plat::parseJson(stuckLine({4, 300.25}, 20, true)).value;
  EXPECT_EQ(plat::dumpCompact(stuck), R"({"stuck":{"level":4,"seed":20,"simulated_s":300.25}})");

  // The readable form rounds the share of wins: 2 of 3 is 66.7 and appears as 67 %.
  const std::string text = summaryLine(s, false);
  for (const char* part : {"3 levels", "2 won", "1 lost", "67 % won", "51.5 times real time", "hash 00ff"})
    EXPECT_NE(text.find(part), std::string::npos) << text;
}

TEST_F(RunReportTest, TheHashCoversWhatThePlayProducedAndNothingElse) {
  // Two results, so that changes can hit either one and removing the last still leaves a result to
  // hash.
  const std::vector<LevelResult> base{sample(), sample()};
  const SavedProgress saved{4, 120, 1, 2, 0};
  const std::string reference = runHash(base, saved);
  EXPECT_EQ(reference.size(), 16u);
  EXPECT_EQ(runHash(base, saved), reference);

  std::vector<LevelResult> timed = base;
  timed[1].simulatedSeconds += 3;
  timed[1].wallSeconds *= 7;
  EXPECT_EQ(runHash(timed, saved), reference) << "times are not what the play produced";

  // Each entry changes a single value, or drops a result, so a field left out of the hash shows up
  // as a duplicate of the reference.
  const std::vector<std::function<void(std::vector<LevelResult>&, SavedProgress&)>> changes{
      [](auto& r, auto&) { r[1].level = 4; },          [](auto& r, auto&) { r[1].win = false; },
      [](auto& r, auto&) { r[1].percentage = 86; },    [](auto& r, auto&) { r[0].coins = 15; },
      [](auto& r, auto&) { r[0].frames = 1235; },      [](auto& r, auto&) { r.pop_back(); },
      [](auto&, auto& p) { p.lastUnlockedLevel = 5; }, [](auto&, auto& p) { p.currency = 121; },
      [](auto&, auto& p) { p.hookLevel = 2; },         [](auto&, auto& p) { p.radiusLevel = 1; },
      [](auto&, auto& p) { p.incomeLevel = 1; },
  };
  std::set<std::string> hashes{reference};
  for (const auto& change : changes) {
    std::vector<LevelResult> results = base;
    SavedProgress progress = saved;
    change(results, progress);
    hashes.insert(runHash(results, progress));
  }
  // Equal hashes collapse in the set: 11 changes and the reference must leave 12 entries.
  EXPECT_EQ(hashes.size(), changes.size() + 1) << "every change gives a hash of its own";
}

TEST_F(RunReportTest, TheSavedProgressIsReadFromTheDisk) {
  const SavedProgress fresh = readSavedProgress();
  EXPECT_EQ(fresh.lastUnlockedLevel, 1);
  EXPECT_EQ(fresh.currency, 0);

  PlayerData::SetCurrency(321);
  // The three upgrade levels differ from one another, so fields mixed up in reading would be
  // noticed.
  PlayerData::SetHookUpgradeLevel(2);
  PlayerData::SetDestructionRadiusLevel(3);
  PlayerData::SetIncomeMultiplierLevel(1);
  TheGame::Scripts::CustomSceneManager::SetLastUnlockedLevel(6);
  EXPECT_EQ(readSavedProgress().currency, 0) << "not saved yet";
  PlayerData::Save();
  const SavedProgress saved = readSavedProgress();
  // The unlocked level was set through CustomSceneManager, yet the one PlayerData::Save stores it
  // too.
  EXPECT_EQ(saved.lastUnlockedLevel, 6);
  EXPECT_EQ(saved.currency, 321);
  EXPECT_EQ(saved.hookLevel, 2);
  EXPECT_EQ(saved.radiusLevel, 3);
  EXPECT_EQ(saved.incomeLevel, 1);
}

}  // namespace
}  // namespace app::test
