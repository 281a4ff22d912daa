/*
 * Starts the game through prepareGame with different options and inspects what that leaves behind:
 * registered types, stored preferences, advertisement settings, the journal, the random generator
 * and the log. The fixture supplies the data folder, the log and the frame stepping, and each test
 * calls prepareGame before it looks at anything or runs frames. Start-up writes to process-wide
 * state, so a test that starts the game twice calls freshProcess in between.
 */
#include "app/game_startup.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "base/random.hpp"
#include "platform/core/component_type.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/io/prefs.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "shell/startup/preload.hpp"
#include "tests/app/app_test.hpp"

namespace app::test {
namespace {

class GameStartupTest : public AppTest {
 protected:
  // The options of a bot run without a window. Tests that need a seed or another data folder
  // change the returned copy.
  static GameOptions autoplay() {
    GameOptions o;
    o.autoplay = true;
    o.run.headless = true;
    return o;
  }
};

TEST_F(GameStartupTest, TheStartSceneRunsWithEveryLibrarysTypesAndTheBotsStandIns) {
  ASSERT_TRUE(prepareGame(autoplay(), NUV_ASSETS));
  EXPECT_NE(plat::findObjectOfType<TheGame::Scripts::Preload>(), nullptr);
  for (const char* type : {"Canvas", "GameObjectEntity", "Preload", "BotHint"})
    EXPECT_NE(plat::ComponentRegistry::find(type), nullptr) << type;
  // Preload has stored the data version in the run's data folder.
  EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.json"));
  // The fallback of -1 differs from the stored 1, so a missing key fails the check.
  EXPECT_EQ(plat::Prefs::getInt("preload_version", -1), 1);
  EXPECT_EQ(plat::Sdk::localAds().settings().closeDelay, 0.0f)
      << "no one closes an advertisement for the bot";
  EXPECT_FALSE(plat::Sdk::haptics().isSupported());
  frames(3);
  EXPECT_FALSE(std::filesystem::exists(data.path() / plat::SdkJournal::fileName))
      << "the journal is asked for";
}

TEST_F(GameStartupTest, APersonClosesAdvertisementsAndTheJournalIsWrittenWhenAsked) {
  GameOptions o;
  o.journal = true;
  ASSERT_TRUE(prepareGame(o, NUV_ASSETS));
  // A negative delay stands for an advertisement that waits for the player, where the bot's run
  // has 0.
  EXPECT_LT(plat::Sdk::localAds().settings().closeDelay, 0.0f);
  frames(3);
  std::ifstream journal(data.path() / plat::SdkJournal::fileName);
  std::string first;
  ASSERT_TRUE(std::getline(journal, first));
  EXPECT_NE(first.find("\"sdk\":"), std::string::npos) << first;
}

TEST_F(GameStartupTest, AGivenSeedSeedsTheSharedGeneratorAndNoSeedLeavesItAlone) {
  // Two reference draws are taken first, one after seeding with 5 and one from a reset generator.
  // They have to differ, or the checks below could not tell a seeded start from an unseeded one.
  base::Random::initState(5);
  const std::uint32_t afterFive = base::Random::next();
  base::Random::resetForTests();
  const std::uint32_t fresh = base::Random::next();
  ASSERT_NE(afterFive, fresh);

  // Preload draws nothing, so the next draw after start-up shows the seed.
  GameOptions seeded = autoplay();
  seeded.seed = 5;
  ASSERT_TRUE(prepareGame(seeded, NUV_ASSETS));
  EXPECT_EQ(base::Random::next(), afterFive);

  // Without this the second start would continue the sequence seeded with 5, and its draw would
  // not match the fresh one.
  freshProcess();
  ASSERT_TRUE(prepareGame(autoplay(), NUV_ASSETS));
  EXPECT_EQ(base::Random::next(), fresh);
}

TEST_F(GameStartupTest, WithoutProjectSettingsTheRunDoesNotStart) {
  const plat::testing::TempFolder emptyAssets;
  EXPECT_FALSE(prepareGame(autoplay(), emptyAssets.path()));
  EXPECT_TRUE(log().contains("project.json"));
}

TEST_F(GameStartupTest, ADataFolderThatCannotBeMadeIsReportedAndThePlayGoesOn) {
  // A regular file is put where a parent folder is needed, so no folder can be created beneath it.
  const std::filesystem::path file = data.path() / "not-a-folder";
  std::ofstream(file) << "x";
  GameOptions o = autoplay();
  o.dataFolder = file / "data";
  ASSERT_TRUE(prepareGame(o, NUV_ASSETS));
  EXPECT_TRUE(log().contains("[Startup] the data folder"));
  // Preload's saves fail (logged), and the first level is loaded all the same.
  EXPECT_TRUE(runUntil([] { return plat::SceneManager::activeScene().name == "Level01"; }, 120));
}

}  // namespace
}  // namespace app::test
