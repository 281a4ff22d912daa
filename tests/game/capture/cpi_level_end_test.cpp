// The capture-mode level end on the capture fixture level (the percentage set
// by hand, its calculator switched off): key 3 plans the coins as a normal
// level end does but keeps a 0 % at 0 and pays the remainder coin even with
// coins disabled, the coins come one a frame in Game at the building (nothing
// broke), and the result event follows the last one with no interstitial,
// a fail count of 0 and the run's fail count untouched. A skipped level
// ignores the keys.

#include "game/capture/cpi_level_end.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "game/capture/cpi_transition_level_end_tag.hpp"
#include "game/collectibles/manual_collectible_comp.hpp"
#include "game/destruction/destruction_percentage_calculator_system.hpp"
#include "game/level_end/level_complete_event.hpp"
#include "game/level_end/level_failed_event.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/capture/capture_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using cpiScripts::CpiTransitionLevelEndTag;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using plat::Vector3;
using States = LevelController::States;

class CpiLevelEndTest : public CaptureTest {
 protected:
  /// Coin object ids and values, as first seen.
  using Coins = std::map<int, int>;

  void PlayAt(int percentage, bool disableCoin = false) {
    PlayCapture([disableCoin](plat::Json& scene) {
      ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["disableCoin"] = disableCoin;
    });
    System<DestructionPercentageCalculatorSystem>().active = false;
    C().destructionPercentage = percentage;
  }
  /// Records the coins not seen before; those of this frame are still near where they were made.
  static void See(Coins& coins) {
    for (auto* g : plat::findObjectsOfType<GameObjectEntity>())
      if (g->entity.IsAlive() && g->entity.HasComponent<ManualCollectibleComp>() &&
          coins.emplace(g->gameObject().instanceId(), g->entity.GetComponent<ManualCollectibleComp>().value)
              .second) {
        EXPECT_LT(Vector3::distance(g->transform().position(), Settings().building->transform().position()),
                  0.2f)
            << "at the building: no fragment broke";
      }
  }
  static int Sum(const Coins& coins) {
    int sum = 0;
    for (const auto& [id, value] : coins) sum += value;
    return sum;
  }
  /// The delays of the events of that type at the last dispatch.
  template <class E>
  static std::vector<float> Delays() {
    std::vector<float> delays;
    for (const E e : Manager().eventManager.ListenEvent<E>()) delays.push_back(e.delay);
    return delays;
  }
  static bool InterAsked() {
    for (const plat::SdkJournalEntry& e : plat::SdkJournal::entriesOf("publisher"))
      if (e.call == "customEvent" && e.data.value("name", "").starts_with("inter_")) return true;
    return false;
  }
};

TEST_F(CpiLevelEndTest, KeyThreePlansTheCoinsAndPaysThemOneAFrameInGameBeforeTheResult) {
  struct Case {
    std::string name;
    int percentage;
    bool disableCoin;
    bool win;
    int earned, spawned, remainder, value;
  };
  // Money 100, income 1, bonus 1, goal 75, win multiplier 1.5.
  const Case cases[] = {
      {"a win pays the remainder at once", 80, false, true, 120, 80, 40, 1},
      {"a loss pays half a coin a point", 50, false, false, 50, 25, 0, 2},
      {"0 % stays 0 % and plans one coin of nothing", 0, false, false, 0, 1, 0, 0},
      {"the remainder coin ignores disabled coins", 80, true, true, 120, 80, 40, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PlayAt(k.percentage, k.disableCoin);
    PlayerData::failCount = 2;
    plat::SdkJournal::resetForTests();
    Coins coins;
    frames(3);
    See(coins);
    EXPECT_TRUE(coins.empty()) << "nothing before the key";

    PressKey(plat::KeyCode::Alpha3);
    auto& c = C();
    EXPECT_TRUE(Controller().HasTag<CpiTransitionLevelEndTag>());
    EXPECT_EQ(c.destructionPercentage, k.percentage);
    EXPECT_EQ(c.isWin, k.win);
    EXPECT_EQ(c.coinEarned, k.earned);
    EXPECT_EQ(c.coinValue, k.value);
    EXPECT_EQ(c.spawnCoinCount, k.spawned - 1) << "the first coin comes in the key's frame";
    See(coins);
    EXPECT_EQ(static_cast<int>(coins.size()), k.remainder != 0 ? 2 : 1);
    if (k.remainder != 0) {
      EXPECT_EQ(Sum(coins), k.remainder + k.value);
    }

    int frameCount = 1;
    while (c.spawnCoinCount != 0 && frameCount < 200) {
      EXPECT_EQ(Manager().State, States::Game);
      EXPECT_TRUE(c.percentageBar->gameObject().activeSelf());
      frames(1);
      See(coins);
      ++frameCount;
    }
    EXPECT_EQ(frameCount, k.spawned);
    EXPECT_EQ(static_cast<int>(coins.size()), k.spawned + (k.remainder != 0 ? 1 : 0));
    EXPECT_EQ(Sum(coins), k.earned);
    EXPECT_FALSE(c.percentageBar->gameObject().activeSelf());

    frames(1);
    const std::vector<float> delays = Delays<LevelCompleteEvent>();
    const std::vector<float> failedDelays = Delays<LevelFailedEvent>();
    EXPECT_EQ(delays, k.win ? std::vector<float>{0.0f} : std::vector<float>{});
    EXPECT_EQ(failedDelays, k.win ? std::vector<float>{} : std::vector<float>{0.0f});
    for (const LevelFailedEvent e : Manager().eventManager.ListenEvent<LevelFailedEvent>())
      EXPECT_EQ(e.failCount, 0) << "so the failed popup never offers the skip";
    frames(1);
    EXPECT_EQ(Manager().State, k.win ? States::LevelCompleted : States::LevelFailed);
    EXPECT_FALSE(InterAsked());
    EXPECT_EQ(PlayerData::failCount, 2);

    PressKey(plat::KeyCode::Alpha3);
    frames(2);
    See(coins);
    EXPECT_EQ(Sum(coins), k.earned) << "the level has ended";
    EXPECT_EQ(Errors(), 0);
  }
}

TEST_F(CpiLevelEndTest, ASecondKeyThreeDuringThePayoutPlansNothingNew) {
  PlayAt(50);
  PressKey(plat::KeyCode::Alpha3);
  frames(5);
  const int left = C().spawnCoinCount;
  PressKey(plat::KeyCode::Alpha3);
  EXPECT_EQ(C().spawnCoinCount, left - 1);
  EXPECT_EQ(C().brokenShards.size(), 0u);
}

TEST_F(CpiLevelEndTest, ASkippedLevelIgnoresTheKeys) {
  // A building without its creator cannot be made; without a level list the
  // next level cannot load, so the skipped one stays.
  PlayCapture([](plat::Json& scene) { Node(scene, "building")["components"] = plat::Json::array(); });
  ASSERT_TRUE(Settings().skipped);
  const int errors = Errors();
  for (const plat::KeyCode key : {plat::KeyCode::Alpha2, plat::KeyCode::Alpha3, plat::KeyCode::Alpha4})
    PressKey(key);
  frames(3);
  EXPECT_FALSE(Controller().HasTag<CpiTransitionLevelEndTag>());
  EXPECT_EQ(Errors(), errors);
}

}  // namespace
}  // namespace TheGame::Scripts::test
