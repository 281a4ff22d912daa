// The payout on the fixture level: one coin per frame with the paced coin
// sound, the fail count, the interstitial held open by a scripted back end,
// and the result event it releases; the level without coins; a callback that
// outlives its level.

#include "game/level_end/level_end_transition_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/collectibles/manual_collectible_comp.hpp"
#include "game/level_end/level_complete_event.hpp"
#include "game/level_end/level_failed_event.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/outcome_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using States = LevelController::States;

// Plans a payout by hand, enters LevelEndTransition and then decides when the interstitial closes,
// so each stage can be checked by itself. The level must be loaded before Plan, which writes into
// the controller component of the loaded level.
class LevelEndTransitionTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    ads = &HoldAds();
  }

  /// The payout planned as the rest test leaves it.
  static void Plan(int coins, int value, bool win) {
    auto& c = C();
    c.spawnCoinCount = coins;
    c.coinValue = value;
    c.isWin = win;
    c.coinSoundTimer = NuvakLib::Utils::Timer(0.04f);
    // The timer starts out complete, so the first coin sounds at once instead of after 0.04 s.
    c.coinSoundTimer.ForceComplete();
  }
  /// The level-end coins in the order they were made.
  static std::vector<GameObjectEntity*> Coins() {
    std::vector<GameObjectEntity*> coins;
    // The sound check below compares coins by position, so it depends on this search returning
    // them in creation order. Objects whose entity is already dead are passed over before their
    // components are asked for.
    for (auto* g : plat::findObjectsOfType<GameObjectEntity>())
      if (g->entity.IsAlive() && g->entity.HasComponent<ManualCollectibleComp>()) coins.push_back(g);
    return coins;
  }
  static bool BarShown() { return C().percentageBar->gameObject().activeSelf(); }
  static std::vector<LevelCompleteEvent> Completed() {
    std::vector<LevelCompleteEvent> events;
    for (const LevelCompleteEvent e : Manager().eventManager.ListenEvent<LevelCompleteEvent>())
      events.push_back(e);
    return events;
  }
  static std::vector<LevelFailedEvent> Failed() {
    std::vector<LevelFailedEvent> events;
    for (const LevelFailedEvent e : Manager().eventManager.ListenEvent<LevelFailedEvent>())
      events.push_back(e);
    return events;
  }

  HeldAds* ads = nullptr;
};

// Runs the same five-coin payout as a win and as a loss. The win clears a fail count of 2 to 0,
// the loss raises it to 3, and each asks for its own interstitial and sends its own event and
// delay.
TEST_F(LevelEndTransitionTest, OneCoinAFrameThenTheInterstitialThenTheResult) {
  struct Case {
    bool win;
    int failsBefore, failsAfter;
    const char* inter;
    float delay;
    int state;
  };
  const Case cases[] = {
      {true, 2, 0, "inter_Win", 0.5f, States::LevelCompleted},
      {false, 2, 3, "inter_Fail", 1.0f, States::LevelFailed},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.inter);
    LoadOutcome();
    plat::SdkJournal::resetForTests();
    // The held back end is shared by both passes, so its count is set back before the second one.
    ads->inters = 0;
    PlayerData::failCount = k.failsBefore;
    Plan(5, 2, k.win);
    Enter(States::LevelEndTransition);
    // Enter already takes the payout through its first frame, hence one coin here, four after
    // three more frames and the fifth in the frame after that.
    EXPECT_EQ(Coins().size(), 1u);
    frames(3);
    EXPECT_EQ(Coins().size(), 4u);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(ads->inters, 0);
    // The fail count changes together with the last coin, not on entering the state, so it still
    // has its old value with four coins out.
    EXPECT_EQ(PlayerData::failCount, k.failsBefore);

    frames(1);
    const std::vector<GameObjectEntity*> coins = Coins();
    ASSERT_EQ(coins.size(), 5u);
    // At 60 frames a second two frames make 0.033 s and three make 0.05 s, which is why the 0.04 s
    // timer ends in the third. The check also needs the first coin's clip to be still playing four
    // frames after it began.
    std::vector<bool> sounding;
    for (GameObjectEntity* coin : coins) {
      const auto& m = coin->entity.GetComponent<ManualCollectibleComp>();
      EXPECT_EQ(m.value, 2);
      EXPECT_EQ(m.pivotLocalPos, plat::Vector3::zero());
      EXPECT_FALSE(m.isAdded);
      sounding.push_back(coin->getComponent<plat::AudioSource>()->isPlaying());
    }
    // The first coin sounds; the 0.04 s timer then reaches its end in the third frame and reports it in the
    // fourth.
    EXPECT_EQ(sounding, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(C().spawnCoinCount, 0);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(PlayerData::failCount, k.failsAfter);
    EXPECT_EQ(ads->inters, 1);
    ASSERT_EQ(Published("customEvent").size(), 1u);
    EXPECT_EQ(Published("customEvent")[0]["name"], k.inter);

    frames(10);
    EXPECT_EQ(Coins().size(), 5u) << "no coin after the last";
    EXPECT_EQ(ads->inters, 1);
    EXPECT_EQ(Manager().State, States::LevelEndTransition) << "the result waits for the interstitial";

    ads->Close();
    frames(1);
    if (k.win) {
      ASSERT_EQ(Completed().size(), 1u);
      EXPECT_EQ(Completed()[0].delay, k.delay);
    } else {
      ASSERT_EQ(Failed().size(), 1u);
      EXPECT_EQ(Failed()[0].failCount, k.failsAfter);
      EXPECT_EQ(Failed()[0].delay, k.delay);
    }
    // The result event is checked one frame after the interstitial closes. The level end needs
    // this further frame to act on it and change the state.
    frames(1);
    EXPECT_EQ(Manager().State, k.state);
  }
}

TEST_F(LevelEndTransitionTest, ALevelWithoutCoinsAsksForTheInterstitialAtOnceAndKeepsTheFailCount) {
  LoadOutcome([](plat::Json& scene) {
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["disableCoin"] = true;
  });
  PlayerData::failCount = 2;
  // 80 coins are planned, yet with coins disabled the plan drops to 0 with none made. The loss
  // then keeps the fail count at 2 instead of raising it to 3, and its event carries no delay
  // instead of 1 s.
  Plan(80, 1, false);
  Enter(States::LevelEndTransition);
  EXPECT_TRUE(Coins().empty());
  EXPECT_EQ(C().spawnCoinCount, 0);
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(ads->inters, 1);
  ads->Close();
  frames(1);
  ASSERT_EQ(Failed().size(), 1u);
  EXPECT_EQ(Failed()[0].failCount, 2);
  EXPECT_EQ(Failed()[0].delay, 0.0f);
  EXPECT_EQ(PlayerData::failCount, 2);
  frames(3);
  EXPECT_EQ(ads->inters, 1);
  EXPECT_EQ(Manager().State, States::LevelFailed);
}

TEST_F(LevelEndTransitionTest, WithoutAnInterstitialTheResultFollowsTheLastCoin) {
  // Takes away the back end that SetUp installed. Together with the long interval written before
  // the level loads, no interstitial opens, so nobody has to call Close for the result to be sent.
  Services::Ads::AdService::SetHandler(nullptr);
  WriteRemoteConfig({{"win_inter_interval", 1000}});
  LoadOutcome();
  Plan(1, 120, true);
  Enter(States::LevelEndTransition);
  ASSERT_EQ(Coins().size(), 1u);
  EXPECT_EQ(Coins()[0]->entity.GetComponent<ManualCollectibleComp>().value, 120);
  frames(1);
  EXPECT_EQ(Completed().size(), 1u);
}

TEST_F(LevelEndTransitionTest, AnInterstitialClosingAfterItsLevelIsGoneSendsNothing) {
  LoadOutcome();
  Plan(1, 1, true);
  Enter(States::LevelEndTransition);
  ASSERT_EQ(ads->inters, 1);
  // Replaces the level while its interstitial is still open, so the callback runs after the level
  // it was made for has gone. It must not send a result into the new level, which stays in Start.
  Load("Level01");
  ads->Close();
  frames(2);
  EXPECT_TRUE(Completed().empty());
  EXPECT_EQ(Manager().State, States::Start);
}

}  // namespace
}  // namespace TheGame::Scripts::test
