// One level played headless from the first tap to its popup: scripted taps
// aim at the fixture building, the hooks anchor, the destruction tears
// fragments loose, the fragments come to rest, the coins planned from the
// percentage fly to the currency counter, the result is reported and its
// popup opens. A good aim wins, a poor one loses.

#include "tests/game/outcome_test.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/camera/camera_movement_comp.hpp"
#include "game/collectibles/manual_collectible_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "shell/constants/animation_constants.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using States = LevelController::States;

struct Shot {
  int shooter;
  float x, y;
};

class LevelEndToEndTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    CustomSceneManager::currentLevel = 3;
    PlayerData::SetCurrency(100);
    ads = &HoldAds();
  }

  /// The level with the hooks' radius at this upgrade level, in Game.
  void Begin(int radiusLevel) {
    PlayerData::SetDestructionRadiusLevel(radiusLevel);
    LoadOutcome([](plat::Json& scene) { Node(scene, "canvas")["children"].push_back(CounterNode(true)); });
    Manager().newState = States::Game;
    frames(1);
  }

  /// Whether the shooter takes a tap now, as a player sees it: its turn, idle, the camera still.
  static bool Ready(int shooter) {
    const ShooterComp& sc = ShooterOf(shooter);
    return C().activeShooter == Shooter(shooter) && !Shooter(shooter).HasComponent<RopeReloadComp>() &&
           !Settings().camEntity->entity.HasComponent<CameraMovementComp>() &&
           InState(ModelAnimator(sc.characterModel), AnimationConstants::Character_Idle_State());
  }
  void Shoot(const std::vector<Shot>& shots) {
    for (const Shot& shot : shots) {
      ASSERT_TRUE(runUntil([&] { return Ready(shot.shooter); })) << "shooter " << shot.shooter;
      FireAt(shot.x, shot.y);
    }
  }
  struct Result {
    int percentage;
    int state;
    /// Level-end coins made, the remainder coin included.
    int coinsMade;
  };

  /// From the destruction to the popup: the rest, the payout with its held
  /// interstitial, the result and every coin's arrival.
  Result PlayToTheEnd() {
    Result result{0, 0, 0};
    HeldAds& ads = *this->ads;
    EXPECT_TRUE(runUntil([] { return Manager().State == States::Destruction; }, 600));
    EXPECT_TRUE(runUntil([] { return Manager().State == States::LevelEndTransition; }, 3000)) << "at rest";
    result.percentage = C().destructionPercentage;
    // Entity handles with their generations: a recycled slot is a new coin.
    std::set<std::pair<int, int>> coins;
    auto seeCoins = [&coins] {
      for (const auto* g : plat::findObjectsOfType<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>())
        if (g->entity.IsAlive() && g->entity.HasComponent<ManualCollectibleComp>())
          coins.insert({g->entity.id.idx, g->entity.id.generationId});
    };
    // The remainder coin was made in the frame of the plan, before the payout's first frame.
    seeCoins();
    EXPECT_TRUE(runUntil(
        [&] {
          seeCoins();
          return ads.inters == 1;
        },
        600))
        << "the interstitial after the last coin";
    frames(30);
    EXPECT_EQ(Manager().State, States::LevelEndTransition) << "while the interstitial is open";
    ads.Close();
    EXPECT_TRUE(runUntil([] { return Manager().State != States::LevelEndTransition; }, 5));
    result.state = Manager().State;
    EXPECT_TRUE(runUntil([] { return Count<ManualCollectibleComp>() == 0; }, 120)) << "every coin arrives";
    frames(90);  // the popup's delay
    result.coinsMade = static_cast<int>(coins.size());
    return result;
  }
  HeldAds* ads = nullptr;
};

TEST_F(LevelEndToEndTest, AGoodAimWinsAndPaysOneAndAHalfCoinsPerPoint) {
  // Down the building's middle: the ropes tear nearly all of it out in chunks.
  Begin(1);
  Shoot({{0, 0.0f, 1.5f}, {0, 0.0f, 0.5f}, {1, 0.0f, 2.5f}, {1, 0.6f, 1.5f}});
  Result result = PlayToTheEnd();
  ASSERT_FALSE(HasFatalFailure());
  const int p = result.percentage;
  EXPECT_GE(p, 75) << "the fixture's goal";
  EXPECT_LE(p, 100);
  EXPECT_EQ(result.state, States::LevelCompleted);
  // Level money 100, income 1, bonus 1: one coin per point, one and a half coins of value per point.
  EXPECT_EQ(C().coinEarned, (3 * p + 1) / 2);
  EXPECT_EQ(result.coinsMade, p + (C().coinEarned % p != 0 ? 1 : 0));
  EXPECT_EQ(State().nCollectedCurrency, C().coinEarned) << "every coin arrived, each counted once";
  EXPECT_EQ(TheCounter().collectibleText->text(), std::to_string(100 + C().coinEarned));
  EXPECT_EQ(Popups("CompletePopup"), 1);
  EXPECT_EQ(Popups("FailedPopup"), 0);

  ASSERT_EQ(Published("levelStarted").size(), 1u);
  EXPECT_EQ(Published("levelStarted")[0]["level"], 3);
  ASSERT_EQ(Published("levelCompleted").size(), 1u);
  EXPECT_EQ(Published("levelCompleted")[0]["parameters"]["percentage"], p);
  EXPECT_TRUE(Published("levelFailed").empty());
  EXPECT_EQ(PlayerData::failCount, 0);
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 4);
  EXPECT_EQ(PlayerData::Currency(), 100) << "the coins are paid in by the popup's buttons";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelEndToEndTest, APoorAimLosesAndPaysACoinPerTwoPoints) {
  // Every hook into the top right corner: a large part of the building stays up.
  Begin(1);
  Shoot({{0, 0.8f, 2.8f}, {0, 0.9f, 2.5f}, {1, 0.6f, 2.9f}, {1, 0.9f, 2.2f}});
  Result result = PlayToTheEnd();
  ASSERT_FALSE(HasFatalFailure());
  const int p = result.percentage;
  EXPECT_GE(p, 1);
  EXPECT_LT(p, 75);
  EXPECT_EQ(result.state, States::LevelFailed);
  EXPECT_EQ(C().coinEarned, p);
  const int spawned = std::max(1, p / 2);
  EXPECT_EQ(result.coinsMade, spawned + (p > 1 && p % spawned != 0 ? 1 : 0));
  EXPECT_EQ(State().nCollectedCurrency, p);
  EXPECT_EQ(TheCounter().collectibleText->text(), std::to_string(100 + p));
  EXPECT_EQ(Popups("FailedPopup"), 1);
  EXPECT_EQ(Popups("CompletePopup"), 0);

  ASSERT_EQ(Published("levelFailed").size(), 1u);
  EXPECT_EQ(Published("levelFailed")[0]["parameters"]["percentage"], p);
  EXPECT_TRUE(Published("levelCompleted").empty());
  EXPECT_EQ(PlayerData::failCount, 1);
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace TheGame::Scripts::test
