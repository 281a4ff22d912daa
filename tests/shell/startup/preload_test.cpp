/*
 * Runs the start-up component against data left on disk and checks which services start, which
 * level scene is requested and what is written back. A test first stores an earlier run if it
 * needs one, then builds the Preload object, and advances time where it checks the delayed level
 * load. Saved values are read from the files again, because the values in memory would not show
 * whether start-up saved them.
 */
#include "shell/startup/preload.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/application.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/time.hpp"
#include "platform/io/json.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "shell/analytics/analytics_service.hpp"
#include "shell/haptics/vibration_manager.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/levels/scene_loader_mono.hpp"
#include "shell/player/player_data.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

class PreloadTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Five slots are the empty slot 0 and L1 to L4, so the tests can store levels up to 4.
    writeLevels(5);
  }

  static void startUp() { plat::testkit::SceneBuilder("Preload").add<Preload>().build(); }

  // Stores data as an earlier run of the given data version would have left it.
  static void storeEarlierRun(int dataVersion, int lastUnlockedLevel) {
    plat::Prefs::setInt("preload_version", dataVersion);
    plat::Prefs::save();
    CustomSceneManager::SetLastUnlockedLevel(lastUnlockedLevel);
    PlayerData::Save();
    // Dropping both memory copies after the saves makes start-up read the files, as a new process
    // would; a reset before the saves would lose the values.
    PlayerData::ResetForTests();
    plat::Prefs::resetForTests();
  }

  // What the disk holds (not the memory of this run).
  int savedDataVersion() const {
    const auto text = plat::Files::readAllText(plat::Prefs::filePath());
    // -100 is none of the versions stored here (0, 1 and 2), so a missing file or key cannot pass
    // for one.
    if (!text) return -100;
    const plat::Json prefs = plat::parseJson(*text).value;
    return prefs.contains("preload_version") ? prefs["preload_version"].get<int>() : -100;
  }
  static int savedLastUnlockedLevel() {
    const auto stored = NuvakLib::DataManagement::SaveFile::Load("player_data", 2);
    const auto* level = stored.stringIntSerializedDic.Find("last_unlocked_level");
    return level != nullptr ? *level : -100;
  }
};

TEST_F(PreloadTest, ANewInstallationStartsEveryServiceAndLevelOneHalfASecondLater) {
  startUp();
  EXPECT_EQ(savedDataVersion(), 1);
  EXPECT_EQ(plat::Application::targetFrameRate(), 60);
  EXPECT_TRUE(Services::VibrationManager::InstanceExists());
  EXPECT_EQ(Services::Analytics::AnalyticsService::Handlers().size(), 2u);
  EXPECT_EQ(plat::Sdk::localAttribution().startCount(), 1);
  EXPECT_TRUE(ads().initialized());
  EXPECT_EQ(plat::SdkJournal::callsOf("ads"), (std::vector<std::string>{"init", "showBanner"}));
  EXPECT_TRUE(log().contains("[AdService] first launch"));

  // Time is tested before each frame, so the last frame starts below 0.45 s and ends below 0.5 s,
  // still short of the load.
  while (plat::Time::unscaledTime() < 0.45f) {
    frame(0.05f);
    EXPECT_TRUE(requestedScenes().empty()) << "at " << plat::Time::unscaledTime();
  }
  frames(6);
  EXPECT_EQ(requestedScenes(), std::vector<std::string>{"L1"});
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), 1);
}

TEST_F(PreloadTest, StartUpLoadsTheLastUnlockedLevel) {
  storeEarlierRun(1, 3);
  startUp();
  // Ten frames of 0.1 s make one second, well past the half-second delay.
  for (int i = 0; i < 10; ++i) frame(0.1f);
  EXPECT_EQ(requestedScenes(), std::vector<std::string>{"L3"});
}

TEST_F(PreloadTest, DataOfVersionZeroStartsAtLevelOneAndIsSavedSoAtOnce) {
  storeEarlierRun(0, 0);
  startUp();
  // Slot 0 has no scene, so the stored level 0 has to become 1 before a level can load.
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
  EXPECT_EQ(savedLastUnlockedLevel(), 1) << "on the disk before the new version, which is saved at once";
  EXPECT_EQ(savedDataVersion(), 1);
  for (int i = 0; i < 10; ++i) frame(0.1f);
  EXPECT_EQ(requestedScenes(), std::vector<std::string>{"L1"});
}

TEST_F(PreloadTest, ANewerVersionIsOverwrittenWithoutMigration) {
  storeEarlierRun(2, 4);
  startUp();
  EXPECT_EQ(savedDataVersion(), 1);
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 4);
}

TEST_F(PreloadTest, AMigrationThatCannotBeSavedRunsAgainAtTheNextStart) {
  storeEarlierRun(0, 0);
  // A file where the player data's folder belongs: every save fails.
  const std::filesystem::path folder = data.path() / "Save" / "player_data";
  // The stored run's folder must go first, since a file cannot be created under the name of an
  // existing directory.
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "in the way";
  startUp();
  EXPECT_TRUE(log().contains("[Preload] the migrated player data could not be saved"));
  EXPECT_EQ(savedDataVersion(), 0) << "the old version stays, so nothing is lost";
}

TEST_F(PreloadTest, NoBannerOnceAdvertisementsAreRemoved) {
  PlayerData::SetAdsRemoved(true);
  PlayerData::Save();
  // Start-up has to find the flag in the save file; init is still called, and only showBanner
  // drops out.
  PlayerData::ResetForTests();
  startUp();
  EXPECT_EQ(plat::SdkJournal::callsOf("ads"), std::vector<std::string>{"init"});
}

}  // namespace
}  // namespace TheGame::Scripts::test
