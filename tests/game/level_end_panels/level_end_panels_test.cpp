// The level-end popups driven by UpgradeSystem: the bar filling to the
// percentage with its colour and goal marker, the restart button behind the
// bar's gate, the skip button's advertisement, and the level-complete popup's
// coin multiplier with its plain claim; every payout happens once per level.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/controller/controller_comp.hpp"
#include "game/level_end/level_end_system.hpp"
#include "game/level_end/level_failed_event.hpp"
#include "game/level_end_panels/arrow_multiplier.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/screens_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Controller::Components::ControllerComp;
using States = LevelController::States;

// The bar is red while its fill is below the goal and green once it is past it.
const plat::Color Red{1.0f, 74.0f / 255.0f, 74.0f / 255.0f, 1.0f};
const plat::Color Green{83.0f / 255.0f, 237.0f / 255.0f, 32.0f / 255.0f, 1.0f};

// Opens a popup directly in a chosen end state, so the panels are tested apart from the level end.
// What the level end would add, such as showing the skip button, a test has to do itself; one test
// sends the event through LevelEndSystem instead.
class LevelEndPanelsTest : public ScreensTest {
 protected:
  /// Level 3, ended with the percentage and coins given, its popup open (as the
  /// level end leaves it: the state changed first).
  void EndLevel(bool win, int percentage, int coins = 120) {
    // Five entries with the same scene give level 3 a next level to load, so a payout can be seen
    // to move the current level to 4.
    WriteLevelList({"Screens", "Screens", "Screens", "Screens", "Screens"});
    LoadScreens(false, 3);
    ControllerComp& c = Controller().GetComponent<ControllerComp>();
    c.isWin = win;
    c.destructionPercentage = percentage;
    c.coinEarned = coins;
    GoTo(win ? States::LevelCompleted : States::LevelFailed);
    OpenPopup(win);
  }
  static std::string Popup(bool win) { return win ? "LevelCompletePopup(Clone)" : "LevelFailedPopup(Clone)"; }
  static plat::Image& Bar(bool win) { return *Find(Popup(win) + "/Bar").getComponent<plat::Image>(); }
  static std::string Text(const std::string& path) { return Find(path).getComponent<plat::Text>()->text(); }
  /// The popup's arrow at x (its track is 200 wide: x is the anchored x over 100).
  static void PutArrow(float x) {
    // The cast is unchecked, so the arrow in the popup prefab must have a RectTransform. An x of
    // -2 is stored as an anchored position of -200.
    auto& arrow =
        static_cast<plat::RectTransform&>(Find(Popup(true) + "/Multiplier/Track/Arrow").transform());
    arrow.setAnchoredPosition({x * 100.0f, 0.0f});
  }
  static const char* Multiplier() { return "LevelCompletePopup(Clone)/Multiplier/Button"; }
  static const char* Claim() { return "LevelCompletePopup(Clone)/Multiplier/Claim"; }
};

TEST_F(LevelEndPanelsTest, TheBarFillsToThePercentageInOneSecondAndTurnsGreenAtTheGoal) {
  EndLevel(true, 90);
  frames(1);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(Find(Popup(true) + "/LevelNo").getComponent<plat::UiTextMesh>()->text(), "3");
  EXPECT_EQ(Find(Popup(true) + "/Bar/Goal").getComponent<plat::RectTransform>()->anchoredPosition(),
            (plat::Vector2{300, 30}))
      << "75 % of the 400 wide bar; y stays";
  struct Sample {
    int frame;  // frames since the popup opened
    float fill;
    bool green;
  };
  int frame = 1;
  // The fill grows evenly to 0.9 in 60 frames: 30 frames give 0.45, 49 give 0.735 and 51 give
  // 0.765. The samples at 49 and 51 enclose the goal of 0.75, and the one at 120 shows that the
  // fill stops at the percentage.
  for (const Sample s : {Sample{30, 0.45f, false}, Sample{49, 0.735f, false}, Sample{51, 0.765f, true},
                         Sample{60, 0.9f, true}, Sample{120, 0.9f, true}}) {
    frames(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(Bar(true).fillAmount(), s.fill, 1e-4f) << s.frame;
    EXPECT_EQ(Bar(true).color(), s.green ? Green : Red) << s.frame;
  }
}

TEST_F(LevelEndPanelsTest, ALossShowsRestartOnceTheBarsGateIsDoneLongerWhenTheSkipIsOffered) {
  struct Case {
    int failCount;
    int gateFrames;  // 1 s or 3 s at 60 frames a second
  };
  for (const Case c : {Case{1, 60}, Case{2, 60}, Case{3, 180}}) {
    SCOPED_TRACE(c.failCount);
    // Set before the popup opens, as the length of the gate depends on it: a count of 3 gives 180
    // frames instead of 60.
    PlayerData::failCount = c.failCount;
    EndLevel(false, 60);
    plat::GameObject& restart = Find(Popup(false) + "/Restart");
    EXPECT_FALSE(restart.activeSelf());
    EXPECT_FALSE(Find(Popup(false) + "/Skip").activeSelf()) << "the level end shows it";
    // Checks two frames before and two frames after the gate's end, at 58 and 62 or at 178 and
    // 182, so a frame of rounding does not matter.
    frames(c.gateFrames - 2);
    EXPECT_FALSE(restart.activeSelf());
    frames(4);
    EXPECT_TRUE(restart.activeSelf());
    EXPECT_NEAR(Bar(false).fillAmount(), 0.6f, 1e-4f);
    EXPECT_EQ(Bar(false).color(), Red);
  }
}

TEST_F(LevelEndPanelsTest, TheLevelEndOpensTheFailedPopupWithTheSkipOnlyAfterTheThirdLossInARow) {
  for (const int failCount : {2, 3}) {
    SCOPED_TRACE(failCount);
    // The count is given twice, here and in the event: the bar's gate follows the player's count,
    // while the level end decides on the skip button from the event's.
    PlayerData::failCount = failCount;
    LoadScreens(false, 3);
    SystemOf<LevelEndSystem>().SendEvent(LevelFailedEvent{{}, failCount, 0.0f});
    frames(3);
    EXPECT_EQ(State(), States::LevelFailed);
    EXPECT_EQ(Find(Popup(false) + "/Skip").activeSelf(), failCount > 2);
    EXPECT_FALSE(Find(Popup(false) + "/Restart").activeSelf());
  }
}

TEST_F(LevelEndPanelsTest, AWatchedSkipPaysTheCoinsAndLoadsTheNextLevelWithoutUnlockingIt) {
  PlayerData::failCount = 3;
  PlayerData::SetCurrency(10);
  EndLevel(false, 40, 25);
  const int unlocked = CustomSceneManager::LastUnlockedLevel();
  Find(Popup(false) + "/Skip").setActive(true);  // as the level end does after the third loss
  frames(1);

  Click(Popup(false) + "/Skip");
  ASSERT_EQ(ads->rewardeds.size(), 1u);
  // An advertisement that was not watched to its end pays nothing and leaves the level and fail
  // count alone. The button must stay usable, since the next click asks again.
  ads->EndRewarded(false);
  EXPECT_EQ(CustomSceneManager::currentLevel, 3);
  EXPECT_EQ(PlayerData::failCount, 3);

  Click(Popup(false) + "/Skip");
  ads->EndRewarded(true);
  EXPECT_EQ(PlayerData::failCount, 0);
  EXPECT_EQ(PlayerData::Currency(), 35);
  EXPECT_EQ(CustomSceneManager::currentLevel, 4);
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), unlocked) << "a skipped level is not completed";
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 35) << "saved";

  // The old level runs on while the next one loads: its buttons do nothing more.
  Click(Popup(false) + "/Skip");
  EXPECT_TRUE(ads->rewardeds.empty());
  EXPECT_EQ(CustomSceneManager::currentLevel, 4);
}

TEST_F(LevelEndPanelsTest, TheArrowPicksTheMultiplierByStrictBounds) {
  struct Case {
    float x;
    int multiplier;
  };
  // The values -3.7, -1.4, 1 and 3.3 are the bounds themselves and belong to no inner zone, so
  // they give 2. Between -1.4 and 1 the result is 5, in the zones on either side 3. NaN fails
  // every comparison and so also ends at 2.
  const Case cases[] = {
      {0.0f, 5},   {-2.0f, 3}, {2.0f, 3},  {-4.0f, 2}, {4.0f, 2},
      {-3.7f, 2},  {-1.4f, 2}, {1.0f, 2},  {3.3f, 2},  {-3.69f, 3},
      {-1.39f, 5}, {0.99f, 5}, {1.01f, 3}, {3.29f, 3}, {std::numeric_limits<float>::quiet_NaN(), 2}};
  for (const Case c : cases) EXPECT_EQ(ArrowMultiplier(c.x), c.multiplier) << c.x;

  EndLevel(true, 80, 120);
  // The label and the multiplied coins follow the arrow, 120 coins becoming 600, 360 or 240, while
  // the plain claim keeps showing 120.
  for (const Case c : {Case{0.0f, 5}, Case{-2.0f, 3}, Case{-1.4f, 2}, Case{4.0f, 2}}) {
    PutArrow(c.x);
    frames(1);
    EXPECT_EQ(Text(std::string(Multiplier()) + "/Label"), "x" + std::to_string(c.multiplier)) << c.x;
    EXPECT_EQ(Text(std::string(Multiplier()) + "/Coins"), std::to_string(120 * c.multiplier)) << c.x;
    EXPECT_EQ(Text(std::string(Claim()) + "/Coins"), "120");
  }
}

TEST_F(LevelEndPanelsTest, TheMultiplierStopsTheArrowAndAWatchedAdvertisementPaysTheMultipliedCoins) {
  PlayerData::SetCurrency(5);
  EndLevel(true, 80, 120);
  PutArrow(-2.0f);
  frames(1);
  Click(Multiplier());
  EXPECT_FALSE(Find(Popup(true) + "/Multiplier/Track/Arrow").getComponent<plat::Animator>()->enabled());
  ASSERT_EQ(ads->rewardeds.size(), 1u);
  ads->EndRewarded(false);
  EXPECT_EQ(CustomSceneManager::currentLevel, 3) << "the panel stays";

  Click(Multiplier());
  // Moves the arrow to the x5 zone while the advertisement runs. Reading it at payout would give
  // 600 coins; the x3 fixed by the click gives 360, and with the 5 already owned 365.
  PutArrow(0.0f);  // the values of the click count
  frames(1);
  ads->EndRewarded(true);
  EXPECT_EQ(Totals().nCollectedCurrency, 360);
  EXPECT_EQ(PlayerData::Currency(), 365);
  EXPECT_EQ(CustomSceneManager::currentLevel, 4);
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 365) << "saved";
  EXPECT_EQ(CustomEvents(), (std::vector<std::string>{
                                "rw_level_end_multiplier_impression", "rw_level_end_multiplier_skipped",
                                "rw_level_end_multiplier_impression", "rw_level_end_multiplier_completed"}));
}

TEST_F(LevelEndPanelsTest, ThePlainClaimAppearsAfterItsDelayAndPaysOnceAfterTheInterstitial) {
  PlayerData::SetCurrency(5);
  EndLevel(true, 80, 120);
  plat::GameObject& claim = Find(Claim());
  EXPECT_FALSE(claim.activeSelf());
  // 118 frames are just under 2 s and 122 just over, leaving room for the extra frame.
  frames(118);  // continueBtnDuration 2 s: shown the frame after it has run out
  EXPECT_FALSE(claim.activeSelf());
  frames(4);
  ASSERT_TRUE(claim.activeSelf());

  Click(Claim());  // the interstitial's pacing shows none: the callback runs at once
  EXPECT_EQ(PlayerData::Currency(), 125);
  EXPECT_EQ(CustomSceneManager::currentLevel, 4);
  // The claim has already paid 120 on top of 5. The same button, Continue and the multiplier are
  // all tried again: a second payout would raise the 125, and a second load would move the level
  // past 4.
  Click(Claim());
  Click("LevelCompletePopup(Clone)/Continue");
  Click(Multiplier());
  EXPECT_TRUE(ads->rewardeds.empty());
  EXPECT_EQ(PlayerData::Currency(), 125);
  EXPECT_EQ(CustomSceneManager::currentLevel, 4);
}

}  // namespace
}  // namespace TheGame::Scripts::test
