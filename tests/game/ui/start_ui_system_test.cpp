// The start screen: skipped with the tutorial shown at the very first level
// start, built with its refreshed upgrade cards at every later one, and left
// for play through its continue button.

#include "game/ui/start_ui_system.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "bridge/authoring/game_object_entity.hpp"
#include "game/upgrades/update_data_tag.hpp"
#include "game/upgrades/upgrade_panel_comp.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/io/prefs.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/screens_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using States = LevelController::States;

class StartUISystemTest : public ScreensTest {
 protected:
  static bool StartScreenShown() {
    try {
      return Find("StartUI(Clone)").activeInHierarchy();
    } catch (const std::runtime_error&) {
      return false;
    }
  }
};

TEST_F(StartUISystemTest, TheFirstLevelStartSkipsTheStartScreenOnceAndForAll) {
  LoadScreens(false);
  EXPECT_EQ(State(), States::Game);
  EXPECT_FALSE(StartScreenShown());
  // The mark is saved at once: a restart of the application finds it.
  plat::Prefs::resetForTests();
  EXPECT_EQ(plat::Prefs::getInt("popup_first_launch", 0), 1);

  Load("Screens");  // the next level start, in the same run
  frames(2);
  EXPECT_EQ(State(), States::Start);
  EXPECT_TRUE(StartScreenShown());
}

TEST_F(StartUISystemTest, ALaterStartShowsTheCardsRefreshedAndTheContinueButtonStartsPlay) {
  PlayerData::SetCurrency(150);
  PlayerData::SetIncomeMultiplierLevel(1);
  LoadScreens(true);
  ASSERT_TRUE(StartScreenShown());
  EXPECT_EQ(Errors(), 0);
  const auto& panel =
      Find("StartUI(Clone)/Panel").getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>();
  for (const Nuvak::Ecs::Entity card : panel->entity.GetComponent<UpgradePanelComp>().upgrades)
    EXPECT_TRUE(card.HasTag<UpdateDataTag>());
  EXPECT_EQ(Find("StartUI(Clone)/Panel/Hook/Level").getComponent<plat::UiTextMesh>()->text(), "LEVEL 1");
  EXPECT_EQ(Find("StartUI(Clone)/Panel/Income/Level").getComponent<plat::UiTextMesh>()->text(), "LEVEL 2");
  EXPECT_EQ(Find("StartUI(Clone)/Panel/Income/Button/Buy/Cost").getComponent<plat::UiTextMesh>()->text(),
            "75");

  Click("StartUI(Clone)/Panel/Hook/Button");  // a card's button buys; it does not start play
  frames(1);
  EXPECT_EQ(State(), States::Start);
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 1);

  plat::InputDriver::tap({540, 1700});  // the screen above the panel
  frames(2);
  EXPECT_EQ(State(), States::Game);
  EXPECT_FALSE(StartScreenShown());
}

TEST_F(StartUISystemTest, ALevelWithoutAStartScreenTemplateSaysSoAndWaits) {
  plat::Prefs::setInt("popup_first_launch", 1);
  WriteLevel("Bare", [](plat::Json&) {});
  Load("Bare");
  frames(2);
  EXPECT_TRUE(log().contains("StartUISystem: the level has no start screen template"));
  EXPECT_EQ(State(), States::Start);
}

}  // namespace
}  // namespace TheGame::Scripts::test
