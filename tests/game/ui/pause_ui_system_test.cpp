// The in-game screen and the pause menu: the level number, opening and closing
// the menu with the state changes at the ends of its tweens, taps on and off
// the menu, and the three setting toggles.

#include "game/ui/pause_ui_system.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/ui/in_game_ui_system.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/io/prefs.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "shell/haptics/vibration_manager.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/screens_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using States = LevelController::States;
using SettingsType = SettingsToggleComp::SettingsType;

const plat::Color On{0, 1, 0, 1};
const plat::Color Off{0.5f, 0.5f, 0.5f, 1};

class PauseUISystemTest : public ScreensTest {
 protected:
  static plat::Vector3 MenuScale() { return Find("InGameUI/Menu").transform().localScale(); }
  static plat::Color Icon(const char* toggle) {
    return Find(std::string("InGameUI/Menu/") + toggle + "/Icon").getComponent<plat::Image>()->color();
  }
  /// Clicks the pause button and runs the 0.15 s of the menu's tween.
  static void TogglePause() {
    Click("InGameUI/Pause");
    frames(10);
  }
};

TEST_F(PauseUISystemTest, TheLevelNumberShowsAndTheMenuWaitsCollapsed) {
  LoadScreens(false, 7);
  EXPECT_EQ(Find("InGameUI/LevelNo").getComponent<plat::UiTextMesh>()->text(), "7");
  EXPECT_EQ(MenuScale(), (plat::Vector3{1, 0, 1}));
}

TEST_F(PauseUISystemTest, ThePauseButtonOpensAndClosesTheMenuAndTheLevelGoesBackWhereItWas) {
  for (const int playState : {States::Game, States::Destruction}) {
    SCOPED_TRACE(playState);
    plat::Prefs::deleteKey("popup_first_launch");
    LoadScreens(false);
    GoTo(playState);
    Click("InGameUI/Pause");
    frames(5);
    EXPECT_EQ(State(), playState) << "the level plays on while the menu opens";
    frames(5);
    EXPECT_EQ(State(), States::Paused);
    EXPECT_EQ(MenuScale(), (plat::Vector3{1, 1, 1}));

    // The menu covers the screen: taps on it (the tools' among them) keep it open.
    plat::InputDriver::tap({540, 300});
    frames(15);
    EXPECT_EQ(State(), States::Paused);

    Click("InGameUI/Pause");
    frames(5);
    EXPECT_EQ(State(), States::Paused) << "paused until the menu has closed";
    frames(5);
    EXPECT_EQ(State(), playState);
    EXPECT_EQ(MenuScale(), (plat::Vector3{1, 0, 1}));
  }
}

TEST_F(PauseUISystemTest, ATapOffTheUiClosesTheMenuAsThePauseButtonDoes) {
  // A menu whose background takes no pointer leaves the screen around its toggles free.
  LoadScreens(false, 1, [](plat::Json& scene) {
    Node(scene, "ingame")["set"] = {{"Menu:Image.raycastTarget", false}};
  });
  GoTo(States::Destruction);
  TogglePause();
  ASSERT_EQ(State(), States::Paused);
  plat::InputDriver::tap({540, 300});
  frames(10);
  EXPECT_EQ(State(), States::Destruction);
  EXPECT_EQ(MenuScale(), (plat::Vector3{1, 0, 1}));
}

TEST_F(PauseUISystemTest, TogglesInvertTheirSettingAndSaveAtOnce) {
  PlayerData::SetSoundOn(false);
  LoadScreens(false);
  EXPECT_EQ(Icon("Vibration"), On);
  EXPECT_EQ(Icon("Sound"), Off) << "coloured when assigned";
  EXPECT_EQ(Icon("Music"), On);
  TogglePause();

  struct Case {
    const char* toggle;
    bool (*setting)();
    bool after;
  };
  for (const Case c :
       {Case{"Vibration", &PlayerData::VibrationOn, false}, Case{"Sound", &PlayerData::SoundOn, true},
        Case{"Music", &PlayerData::MusicOn, false}}) {
    Click(std::string("InGameUI/Menu/") + c.toggle);
    EXPECT_EQ(c.setting(), c.after) << c.toggle;
    EXPECT_EQ(Icon(c.toggle), c.after ? On : Off) << c.toggle;
    PlayerData::ResetForTests();
    EXPECT_EQ(c.setting(), c.after) << c.toggle << " is saved";
  }
  EXPECT_EQ(State(), States::Paused) << "taps on the toggles are on the menu";

  // Vibration off: the haptics play nothing.
  plat::Sdk::localHaptics().supported = true;
  Services::VibrationManager::Instance()->PlayGemPicked();
  EXPECT_TRUE(plat::Sdk::localHaptics().played().empty());
}

TEST_F(PauseUISystemTest, AToggleOfAnUnknownTypeIsAProgrammingError) {
  EXPECT_THROW(UI::PauseUI::PauseUISystem::IsOn(static_cast<SettingsType>(3)), std::out_of_range);
  EXPECT_NO_THROW(UI::PauseUI::PauseUISystem::IsOn(SettingsType::Music));
}

}  // namespace
}  // namespace TheGame::Scripts::test
