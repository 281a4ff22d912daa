/*
 * Checks how the level flow turns a level number into a scene to load: which list supplies the
 * slots, which level counts as unlocked, and what happens below level one and past the last level.
 * The tests write a level list and a remote order into the fixture's folders, call the static
 * manager, and read the outcome from its static fields, the log and the loader objects it created.
 * Because the manager keeps the chosen list and the replay order for the whole run, loops that try
 * several lists reset that state before each case.
 */
#include "shell/levels/custom_scene_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/random.hpp"
#include "shell/levels/scene_loader_mono.hpp"
#include "shell/player/player_data.hpp"
#include "shell/remote/remote_config_wrapper.hpp"
#include "shell/shell_exception.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using CustomSceneManagerTest = ShellTest;

std::vector<std::string> Paths(const LevelListScriptable& list) {
  std::vector<std::string> out;
  for (const LevelScene& level : list.levels) out.push_back(level.ScenePath());
  return out;
}

// The scenes the loaders created so far are asked to load, in creation order.
std::vector<std::string> RequestedScenes() {
  std::vector<std::string> out;
  for (auto* loader : plat::findObjectsOfType<CustomSceneManager::SceneLoaderMono>())
    out.push_back(loader->sceneName);
  return out;
}

TEST_F(CustomSceneManagerTest, WinningUnlocksTheNextLevelOnlyWhenItIsFurther) {
  struct Case {
    int lastUnlocked;
    int won;
    int expected;
  };
  // Replaying level 3 with 7 unlocked leaves 7, winning the furthest level 7 opens 8, and winning
  // level 1 with 1 unlocked opens 2.
  for (const Case c : {Case{7, 3, 7}, Case{7, 7, 8}, Case{1, 1, 2}}) {
    PlayerData::ResetForTests();
    PlayerData::Reset();
    CustomSceneManager::SetLastUnlockedLevel(c.lastUnlocked);
    CustomSceneManager::currentLevel = c.won;
    CustomSceneManager::LevelComplete();
    // Drops the data held in memory, so the check passes only if the new value has already reached
    // the disk.
    PlayerData::ResetForTests();
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), c.expected)
        << "won " << c.won << " with " << c.lastUnlocked << " unlocked (read back from the disk)";
  }
}

TEST_F(CustomSceneManagerTest, TheRemoteOrderNamesSlotsOfTheDefaultList) {
  writeLevels(5);
  struct Case {
    const char* order;
    std::vector<std::string> expected;
  };
  // The first number of the order becomes level 1, so "3,1,2" plays L3, L1 and L2. Slot 0 is put
  // in front without being named, and spaces around the numbers are ignored.
  const Case cases[] = {
      {"3,1,2", {"", "L3", "L1", "L2"}},
      {"7", {"", "L2"}},
      {" 4 , 1", {"", "L4", "L1"}},
  };
  for (const Case& c : cases) {
    resetState();
    writeRemoteConfig(std::string(R"({"level_order": ")") + c.order + "\"}");
    const auto list = CustomSceneManager::LoadLevelList();
    ASSERT_TRUE(list) << c.order;
    EXPECT_EQ(Paths(*list), c.expected) << c.order;
  }
}

TEST_F(CustomSceneManagerTest, AnUnusableRemoteOrderFallsBackToTheDefaultList) {
  writeLevels(5);
  const std::vector<std::string> defaults{"", "L1", "L2", "L3", "L4"};
  struct Case {
    const char* order;
    const char* logged;  // empty: nothing logged
  };
  // One bad entry rejects the whole order, even when the others are fine: "2,0" and "1,10" both
  // give the default list. Slot 5 is the first number past the five slots 0 to 4, and 99999999999
  // does not fit a 32-bit integer.
  const Case cases[] = {
      {"", ""},
      {"3,a,2", "does not parse"},
      {"3,,2", "does not parse"},
      {"3,", "does not parse"},
      {"99999999999", "does not parse"},
      {"2,0", "names slot 0"},
      {"-1", "names slot -1"},
      {"5", "names slot 5"},
      {"1,10", "names slot 10"},
  };
  for (const Case& c : cases) {
    resetState();
    log().clear();
    writeRemoteConfig(std::string(R"({"level_order": ")") + c.order + "\"}");
    const auto list = CustomSceneManager::LoadLevelList();
    ASSERT_TRUE(list) << c.order;
    EXPECT_EQ(Paths(*list), defaults) << c.order;
    if (*c.logged != '\0')
      EXPECT_TRUE(log().contains(c.logged)) << c.order;
    else
      EXPECT_TRUE(log().lines().empty()) << c.order;
  }
}

TEST_F(CustomSceneManagerTest, TheListIsChosenOncePerRun) {
  writeLevels(5);
  writeRemoteConfig(R"({"level_order": "2"})");
  const auto first = CustomSceneManager::LoadLevelList();
  writeRemoteConfig(R"({"level_order": "3"})");
  // The wrapper keeps the order it read first, so it is cleared too; otherwise the unchanged list
  // might be owed to the wrapper and not to the manager.
  GrennixHelper::RemoteConfigWrapper::ResetForTests();
  EXPECT_EQ(CustomSceneManager::LoadLevelList(), first);
}

TEST_F(CustomSceneManagerTest, ADefaultListWithoutALevelLoadsNothing) {
  // The first list has slot 0 but no level after it, the second has no slot, and the empty string
  // stands for a list file that is absent.
  for (const char* list : {R"({"levels": [{"scenePath": "L1"}]})", R"({"levels": []})", ""}) {
    resetState();
    plat::Resources::resetForTests();
    std::filesystem::remove(assets.path() / "resources/DefLevelList.asset.json");
    if (*list != '\0') writeAsset("resources/DefLevelList.asset.json", list);
    log().clear();
    CustomSceneManager::LoadLevelScene(1);
    EXPECT_TRUE(log().contains("the default level list \"DefLevelList\"")) << list;
    EXPECT_TRUE(RequestedScenes().empty()) << list;
    EXPECT_FALSE(CustomSceneManager::changedLevelList) << "tried again at the next load";
  }
}

TEST_F(CustomSceneManagerTest, LevelLoadsPickTheirSlot) {
  writeLevels(5);
  // No frame runs in this test, so the three loaders still exist at the end and can be listed
  // together.
  CustomSceneManager::LoadLevelScene(3);
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), 3);
  CustomSceneManager::LoadNextLevel();
  CustomSceneManager::RestartLevel();
  EXPECT_EQ(RequestedScenes(), (std::vector<std::string>{"L3", "L4", "L4"}));
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), 4);
}

TEST_F(CustomSceneManagerTest, ALevelBelowOneLoadsLevelOne) {
  writeLevels(3);
  for (int level : {0, -4}) {
    CustomSceneManager::LoadLevelScene(level);
    EXPECT_EQ(CustomSceneManager::CurrentLevel(), 1);
    EXPECT_TRUE(log().contains("level " + std::to_string(level) + " does not exist; loading level 1"));
  }
  EXPECT_EQ(RequestedScenes(), (std::vector<std::string>{"L1", "L1"}));
}

TEST_F(CustomSceneManagerTest, TheLastUnlockedLevelIsLoadedAtStart) {
  writeLevels(5);
  CustomSceneManager::LoadLastUnlockedLevel();
  CustomSceneManager::SetLastUnlockedLevel(4);
  CustomSceneManager::LoadLastUnlockedLevel();
  EXPECT_EQ(RequestedScenes(), (std::vector<std::string>{"L1", "L4"}));
}

// The replay order as the level flow describes it: slots start..n-1 shuffled by
// swapping entry i with a uniform draw, from the shared generator seeded with 20.
std::vector<int> ExpectedReplayOrder(int n) {
  // With 31 slots this gives max(min(15, 10), 1) = 10, so slots 10 to 30 are replayed; with 2
  // slots it gives 1, which leaves slot 1 alone.
  const int start = std::max(std::min(n / 2, 10), 1);
  std::vector<int> order(static_cast<std::size_t>(n - start));
  std::iota(order.begin(), order.end(), start);
  base::Random::initState(20);
  const int count = static_cast<int>(order.size());
  // Each partner is drawn from the whole list and not just from the entries still to come, so the
  // number and range of the draws must stay like this to match the manager's order.
  for (int i = 0; i < count; ++i) std::swap(order[i], order[base::Random::range(0, count)]);
  return order;
}

TEST_F(CustomSceneManagerTest, PastTheEndOfThirtyLevelsTheReplayOrderCycles) {
  EXPECT_EQ(CustomSceneManager::FixLevelNumber(30, 31), 30);
  EXPECT_FALSE(CustomSceneManager::randomLevels) << "built only when first needed";

  // A seed other than 20, so that the reseeding done while the order is built shows in the next
  // draw.
  base::Random::initState(12345);
  const int slot31 = CustomSceneManager::FixLevelNumber(31, 31);
  const std::uint32_t drawAfterBuild = base::Random::next();
  ASSERT_TRUE(CustomSceneManager::randomLevels);
  const std::vector<int> order = *CustomSceneManager::randomLevels;

  // This reseeds the generator and makes the same draws as the build, so the draw after it must
  // repeat drawAfterBuild.
  const std::vector<int> expected = ExpectedReplayOrder(31);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(base::Random::next(), drawAfterBuild)
      << "the shared generator was reseeded with 20 and drawn once per entry, so later draws follow from it";
  ASSERT_EQ(expected.size(), 21u);
  EXPECT_EQ(slot31, expected[10]);
  EXPECT_EQ(CustomSceneManager::FixLevelNumber(52, 31), slot31) << "52 mod 21 = 10, as 31";
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> slots(21);
  std::iota(slots.begin(), slots.end(), 10);
  EXPECT_EQ(sorted, slots) << "each of slots 10 to 30 once";

  // Had the second call built the order again, the generator would be back on the sequence from
  // seed 20 and the next draw would equal drawAfterBuild.
  base::Random::initState(1);
  CustomSceneManager::FixLevelNumber(40, 31);
  EXPECT_EQ(*CustomSceneManager::randomLevels, order) << "built once per run";
  EXPECT_NE(base::Random::next(), drawAfterBuild) << "and the generator is seeded only then";
}

TEST_F(CustomSceneManagerTest, WithOneLevelEveryLaterNumberPlaysIt) {
  // The replay order has a single entry, so a number past the list, taken modulo 1, picks entry 0,
  // which is slot 1.
  for (int level : {1, 2, 3, 1000}) EXPECT_EQ(CustomSceneManager::FixLevelNumber(level, 2), 1) << level;
  EXPECT_EQ(*CustomSceneManager::randomLevels, std::vector<int>{1});
}

TEST_F(CustomSceneManagerTest, NumbersNoListCanServeAreProgrammingErrors) {
  EXPECT_THROW(CustomSceneManager::FixLevelNumber(-1, 5), ShellException);
  EXPECT_THROW(CustomSceneManager::FixLevelNumber(3, 1), ShellException);
  EXPECT_THROW(CustomSceneManager::FixLevelNumber(0, 0), ShellException);
}

}  // namespace
}  // namespace TheGame::Scripts::test
