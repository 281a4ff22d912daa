// The level-complete and level-failed popups' buttons: the collected coins are
// paid in and saved before the next level (or the same one again) loads, once
// per level.

#include <gtest/gtest.h>

#include "game/controller/controller_comp.hpp"
#include "game/ui/level_complete_ui_system.hpp"
#include "game/ui/level_failed_ui_system.hpp"
#include "platform/sdk/sdk.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/screens_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using States = LevelController::States;

// Each test starts with 100 saved coins and 35 collected but not yet paid in. A balance of 135
// therefore means one payment, 100 means none, and 170 would mean two.
class LevelResultUISystemTest : public ScreensTest {
 protected:
  /// Level 2 ended with 35 coins collected, its popup open.
  void EndLevel(bool win) {
    // Three entries give level 2 a successor, so the continue button has a level 3 to reach.
    WriteLevelList({"Screens", "Screens", "Screens"});
    PlayerData::SetCurrency(100);
    // The starting balance goes to the save as well, so a 135 read back after ResetForTests proves
    // that the payment itself was saved.
    PlayerData::Save();
    LoadScreens(false, 2);
    Controller().GetComponent<Controller::Components::ControllerComp>().isWin = win;
    Totals().nCollectedCurrency = 35;
    GoTo(win ? States::LevelCompleted : States::LevelFailed);
    OpenPopup(win);
    frames(70);  // the bar has filled: a lost level shows its restart button
  }
  // Find throws when no object has the name, so the exception is the ordinary "not loading" answer
  // here and not a failure.
  static bool Loading() {
    try {
      Find("SceneLoader");
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }
};

TEST_F(LevelResultUISystemTest, ContinuePaysTheCollectedCoinsOnceAndLoadsTheNextLevel) {
  EndLevel(true);
  Click("LevelCompletePopup(Clone)/Continue");
  EXPECT_EQ(PlayerData::Currency(), 135);
  EXPECT_EQ(Totals().nCollectedCurrency, 0);
  EXPECT_EQ(CustomSceneManager::currentLevel, 3);
  EXPECT_TRUE(Loading());
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 135) << "saved before the load";

  // The popup still takes a click while the load runs. With 10 fresh coins a second payment would
  // show as 145 and a second advance as level 4.
  Totals().nCollectedCurrency = 10;
  Click("LevelCompletePopup(Clone)/Continue");
  EXPECT_EQ(CustomSceneManager::currentLevel, 3) << "no level is skipped";
  EXPECT_EQ(PlayerData::Currency(), 135);
}

TEST_F(LevelResultUISystemTest, RestartPlaysTheRetryInterstitialFirstThenPaysAndReloadsTheLevel) {
  WriteRemoteConfig({{"retry_inter_interval", 0}});
  plat::Sdk::resetForTests();  // the stand-in reads the configuration once
  EndLevel(false);
  Click("LevelFailedPopup(Clone)/Restart");
  ASSERT_EQ(ads->inters.size(), 1u);
  EXPECT_EQ(PlayerData::Currency(), 100) << "not before the interstitial closes";
  Click("LevelFailedPopup(Clone)/Restart");
  EXPECT_EQ(ads->inters.size(), 1u) << "one interstitial for one restart";

  ads->CloseInter();
  EXPECT_EQ(PlayerData::Currency(), 135);
  EXPECT_EQ(Totals().nCollectedCurrency, 0);
  EXPECT_EQ(CustomSceneManager::currentLevel, 2);
  EXPECT_TRUE(Loading());
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 135) << "saved before the load";
  // The whole list is compared, so the second click must not have logged an event either.
  EXPECT_EQ(CustomEvents(), (std::vector<std::string>{"inter_Retry"}));
}

TEST_F(LevelResultUISystemTest, AnInterstitialClosingAfterItsLevelIsGoneChangesNothing) {
  WriteRemoteConfig({{"retry_inter_interval", 0}});
  plat::Sdk::resetForTests();
  EndLevel(false);
  Click("LevelFailedPopup(Clone)/Restart");
  ASSERT_EQ(ads->inters.size(), 1u);
  // The level is replaced while its interstitial is still open, so the closing callback runs with
  // the popup and its world gone. It must neither pay the 35 coins nor start a load.
  Load("Level01");
  ads->CloseInter();
  EXPECT_EQ(PlayerData::Currency(), 100);
  EXPECT_FALSE(Loading());
}

TEST_F(LevelResultUISystemTest, WithoutAnInterstitialTheRestartHappensAtOnce) {
  EndLevel(false);  // the retry interval (120 s) has not passed
  Click("LevelFailedPopup(Clone)/Restart");
  EXPECT_TRUE(ads->inters.empty());
  EXPECT_EQ(PlayerData::Currency(), 135);
  EXPECT_TRUE(Loading());
}

}  // namespace
}  // namespace TheGame::Scripts::test
