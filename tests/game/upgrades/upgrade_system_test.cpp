// Buying upgrades on the start screen's cards, with coins or for a rewarded
// advertisement, and the cards that follow the levels and the currency.

#include "game/upgrades/upgrade_system.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/demolition/demolition_activator.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/screens_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

// Ends with a slash, so a card's name can be appended directly.
constexpr const char* Cards = "StartUI(Clone)/Panel/";

// The tests click the real card buttons and compare three places that must agree after a purchase:
// the saved levels and coins in PlayerData, the live values on the controller, and what the card
// shows.
class UpgradeSystemTest : public ScreensTest {
 protected:
  /// A returning player's level whose upgrade tables `tables` edits.
  void LoadWithTables(const std::function<void(plat::Json&)>& tables) {
    // The scene's data is edited before it loads, so the cards and the controller start from the
    // changed tables. Tables that the callback leaves alone keep the fixture's values.
    LoadScreens(true, 1, [&](plat::Json& scene) {
      tables(ComponentOf(Node(scene, "upgrades"), "UpgradeSettingsMono")["upgradeSettings"]);
    });
  }
  static std::string Text(const std::string& card, const char* element) {
    return Find(Cards + card + "/" + element).getComponent<plat::UiTextMesh>()->text();
  }
  // Reads the element's own flag, so the answer does not depend on whether its parents are active.
  static bool Shown(const std::string& card, const char* element) {
    return Find(Cards + card + "/" + element).activeSelf();
  }
  // One button serves coins, advertisement and the maxed state; the Buy, Ad and Max children show
  // which applies.
  static void Buy(const std::string& card) { Click(Cards + card + "/Button"); }
  static ControllerComp& Data() { return Controller().GetComponent<ControllerComp>(); }
  static std::vector<Entity> Shooters() { return Data().shooters; }
};

// The saved level is an index into the values: level 0 gives hookValues[0] = 1 and shows as "LEVEL
// 1". Six values and five prices therefore end at saved level 5.
TEST_F(UpgradeSystemTest, CoinsBuyEveryLevelOfTheTableAndTheCardEndsAtMax) {
  LoadWithTables([](plat::Json& t) {
    t["hookValues"] = {1, 2, 3, 4, 5, 6};
    t["hookCosts"] = {100, 200, 300, 400, 500};
  });
  PlayerData::SetCurrency(2000);
  // Saves 2000 coins with hook level 0, the state that the reset at the end must fall back to.
  PlayerData::Save();
  // The card follows the currency on the next frame, so one has to pass before its texts are read.
  frames(1);
  EXPECT_EQ(Text("Hook", "Level"), "LEVEL 1");
  EXPECT_EQ(Text("Hook", "Button/Buy/Cost"), "100");
  EXPECT_TRUE(Shown("Hook", "Button/Buy"));
  EXPECT_FALSE(Shown("Hook", "Button/Ad"));

  const int prices[] = {100, 200, 300, 400, 500};
  int spent = 0;
  // Here level is the saved level after the click. The first purchase costs prices[0] = 100,
  // leaves 1900 coins and sets the hook count to hookValues[1] = 2.
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    Buy("Hook");
    spent += prices[level - 1];
    frames(1);
    EXPECT_EQ(PlayerData::Currency(), 2000 - spent);
    EXPECT_EQ(PlayerData::HookUpgradeLevel(), level);
    EXPECT_EQ(Data().hookCount, level + 1);
    for (const Entity shooter : Shooters())
      EXPECT_EQ(shooter.GetComponent<ShooterComp>().ropes.size(), static_cast<std::size_t>(level + 1));
    // After the fifth purchase the card has no next level to number; its "MAX LVL" text is checked
    // below.
    if (level < 5) {
      EXPECT_EQ(Text("Hook", "Level"), "LEVEL " + std::to_string(level + 1));
    }
  }
  EXPECT_EQ(spent, 1500);
  EXPECT_EQ(Text("Hook", "Level"), "MAX LVL");
  EXPECT_TRUE(Shown("Hook", "Button/Max"));
  EXPECT_FALSE(Shown("Hook", "Button/Buy"));
  EXPECT_FALSE(Shown("Hook", "Button/Ad"));
  EXPECT_FALSE(Find(std::string(Cards) + "Hook/Button").getComponent<plat::Button>()->interactable());
  // The 500 coins left would cover even the dearest price, so it is the end of the table that
  // stops this click and not the balance.
  Buy("Hook");
  EXPECT_EQ(PlayerData::Currency(), 500) << "nothing is bought past the last level";
  // Exactly five events: the click on the maxed card logs none.
  EXPECT_EQ(CustomEvents(), std::vector<std::string>(5, "upgrade_hook"));

  // Purchases stay in memory until the next save.
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 2000);
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 0);
}

TEST_F(UpgradeSystemTest, EachKindSetsItsValueOnTheControllerAndPlaysItsSoundAndHaptic) {
  plat::Sdk::localHaptics().supported = true;
  LoadScreens();
  // Enough for all three purchases, 100 + 100 + 50 = 250, so no card falls back to an
  // advertisement.
  PlayerData::SetCurrency(1000);
  frames(1);
  struct Case {
    const char* card;
    const char* event;
    int price;
  };
  // The fixture's tables: hooks 2, 3, 4; radius 1.5, 2, 2.5; income 1, 1.5, 2.
  for (const Case& c : {Case{"Hook", "upgrade_hook", 100}, Case{"Radius", "upgrade_radius", 100},
                        Case{"Income", "upgrade_income", 50}}) {
    const int before = PlayerData::Currency();
    // No frame runs between click and checks, so the payment and the event must happen within the
    // click itself.
    Buy(c.card);
    EXPECT_EQ(PlayerData::Currency(), before - c.price) << c.card;
    EXPECT_EQ(CustomEvents().back(), c.event);
  }
  // Each kind went from level 0 to 1, so the controller holds the second entry of each fixture
  // table.
  EXPECT_EQ(Data().hookCount, 3);
  EXPECT_EQ(Data().destructionRadius, 2.0f);
  EXPECT_EQ(Data().incomeMultiplier, 1.5f);
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 1);
  EXPECT_EQ(PlayerData::DestructionRadiusLevel(), 1);
  EXPECT_EQ(PlayerData::IncomeMultiplierLevel(), 1);
  EXPECT_EQ(plat::Sdk::localHaptics().played(),
            std::vector<plat::HapticType>(3, plat::HapticType::LightImpact));

  // The purchase sounds: 2D one-shot sources at the controller, gone after their 0.25 s clip.
  const auto oneShots = [] {
    // The list is collected anew on each call, because the sources disappear after their clip and
    // pointers from an earlier call could dangle.
    std::vector<plat::AudioSource*> sounds;
    for (plat::AudioSource* s : plat::findObjectsOfType<plat::AudioSource>())
      if (s->gameObject().name() == "One shot audio") sounds.push_back(s);
    return sounds;
  };
  ASSERT_EQ(oneShots().size(), 3u);
  for (const plat::AudioSource* sound : oneShots()) {
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->clip()->length(), 0.25f);
    EXPECT_EQ(sound->volume(), 0.5f);
    EXPECT_EQ(sound->spatialBlend(), 0.0f);
    EXPECT_EQ(sound->transform().position(), EntityExtensions::GetTransform(Controller()).position());
  }
  // 12 frames are 0.2 s, short of the 0.25 s clip; the 6 after them bring it to 0.3 s, past its
  // end.
  frames(12);
  EXPECT_EQ(oneShots().size(), 3u) << "0.2 s after the last purchase";
  frames(6);
  EXPECT_TRUE(oneShots().empty());
}

TEST_F(UpgradeSystemTest, TheNewHookLiesInTheNextSlotWithItsRopeOnTheGun) {
  LoadScreens();
  // Exactly the price of the first hook upgrade: a balance equal to the price is enough.
  PlayerData::SetCurrency(100);
  frames(1);
  Buy("Hook");
  for (const Entity shooter : Shooters()) {
    const ShooterComp& sc = shooter.GetComponent<ShooterComp>();
    // The fixture starts with two hooks per shooter, so the new one is the third, at index 2.
    ASSERT_EQ(sc.ropes.size(), 3u);
    const plat::Transform& body = EntityExtensions::GetTransform(shooter);
    const plat::Transform& hook = EntityExtensions::GetTransform(sc.ropes[2]);
    // hookCount 3: slot 2, 4.5 to the shooter's right and 0.15 up, turned 90 degrees about x.
    const plat::Vector3 expected = body.position() + body.right() * 4.5f + body.up() * 0.15f;
    // The offset follows the shooter's own right and up axes, so the positions are compared as a
    // distance with a small tolerance for rounding.
    EXPECT_NEAR((hook.position() - expected).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(plat::Quaternion::angle(hook.rotation(), plat::Quaternion::euler(90, 0, 0)), 0.0f, 1e-2f);
    const auto& rope =
        sc.ropes[2].GetComponent<RopeParentComp>().verletEntity.GetComponent<RopeVerlet::RopeVerletComp>();
    // The new rope must hang on this shooter's own transforms; with several shooters, a rope tied
    // to another one's gun would fail here.
    EXPECT_EQ(rope.endPointTransform, sc.ropeEndTransform);
    EXPECT_EQ(rope.fourthTransform, sc.ropeFourthTrans);
    EXPECT_EQ(EntityExtensions::GetGameObject(sc.ropes[2]).getComponent<plat::DemolitionActivator>(),
              nullptr);
  }
}

// The same purchase as in the test before, with cpiMode switched on in the level settings. That
// flag alone decides whether the new hook gets an activator.
TEST_F(UpgradeSystemTest, InCaptureModeTheNewHookCarriesAnActivatorOfTheRadius) {
  LoadScreens(true, 1, [](plat::Json& scene) {
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["cpiMode"] = true;
  });
  PlayerData::SetCurrency(100);
  frames(1);
  Buy("Hook");
  for (const Entity shooter : Shooters()) {
    // New hooks are appended, so the last rope is the one just bought.
    const auto* activator = EntityExtensions::GetGameObject(shooter.GetComponent<ShooterComp>().ropes.back())
                                .getComponent<plat::DemolitionActivator>();
    ASSERT_NE(activator, nullptr);
    EXPECT_EQ(activator->radius, Data().destructionRadius);
    EXPECT_TRUE(activator->demolishCluster);
  }
}

TEST_F(UpgradeSystemTest, ShortOfCoinsTheCardOffersAnAdvertisementWhoseRewardIsSavedAtOnce) {
  LoadScreens();
  // One coin short of the price of 100, the closest balance that still leads to the advertisement.
  PlayerData::SetCurrency(99);
  frames(1);
  EXPECT_TRUE(Shown("Hook", "Button/Ad"));
  EXPECT_FALSE(Shown("Hook", "Button/Buy"));

  Buy("Hook");
  ASSERT_EQ(ads->rewardeds.size(), 1u);
  ads->EndRewarded(false);
  frames(1);
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 0) << "a skipped advertisement grants nothing";
  EXPECT_EQ(Data().hookCount, 2);

  // A skipped advertisement leaves the offer standing, so the next click can start another.
  Buy("Hook");
  ads->EndRewarded(true);
  frames(1);
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 1);
  EXPECT_EQ(Data().hookCount, 3);
  EXPECT_EQ(PlayerData::Currency(), 99);
  EXPECT_EQ(Text("Hook", "Level"), "LEVEL 2");
  // The price text follows the level even while the 99 coins keep the Buy element out of reach.
  EXPECT_EQ(Text("Hook", "Button/Buy/Cost"), "200");
  // The advertisement path has its own events; no "upgrade_hook" is logged for a rewarded level.
  EXPECT_EQ(CustomEvents(), (std::vector<std::string>{"rw_hook_impression", "rw_hook_skipped",
                                                      "rw_hook_impression", "rw_hook_completed"}));
  // Unlike a purchase with coins, which waits for the next save, the rewarded level must survive
  // this reset.
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 1) << "saved with the reward";
}

TEST_F(UpgradeSystemTest, AnAdvertisementEndingAfterItsLevelIsGoneGrantsNothing) {
  LoadScreens();
  // With no coins the click asks for an advertisement, whose end can then be held back until the
  // level is gone.
  PlayerData::SetCurrency(0);
  frames(1);
  Buy("Hook");
  ASSERT_EQ(ads->rewardeds.size(), 1u);
  Load("Level01");  // the level, its world and its entities are gone
  ads->EndRewarded(true);
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 0);
}

// A price of -100 takes 100 from the 250 coins, leaving 150. The smallest int, -2147483648, has no
// positive counterpart in 32 bits, so it is clamped to 2147483647 instead of overflowing.
TEST_F(UpgradeSystemTest, PricesAreChargedAsTheirAbsoluteValue) {
  static constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();
  LoadWithTables([](plat::Json& t) { t["hookCosts"] = {-100, Smallest}; });
  PlayerData::SetCurrency(250);
  frames(1);
  EXPECT_EQ(Text("Hook", "Button/Buy/Cost"), "100");
  Buy("Hook");
  EXPECT_EQ(PlayerData::Currency(), 150);
  frames(1);
  EXPECT_EQ(Text("Hook", "Button/Buy/Cost"), "2147483647") << "the smallest int counts as the largest";
  EXPECT_TRUE(Shown("Hook", "Button/Ad"));
}

TEST_F(UpgradeSystemTest, ALevelSavedPastAShorterTableIsAtMaxAndBuysNothing) {
  // Set before the load, as the cards are built from the saved level. Index 7 lies far outside the
  // fixture's three hook values.
  PlayerData::SetHookUpgradeLevel(7);
  PlayerData::SetCurrency(1000);
  LoadScreens();
  EXPECT_EQ(Text("Hook", "Level"), "MAX LVL");
  // Straight to the purchase: the card's button no longer takes clicks.
  UpgradeSystem& system = SystemOf<UpgradeSystem>();
  const Entity button = Find(std::string(Cards) + "Hook/Button")
                            .getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>()
                            ->entity;
  // DoUpgrade has to check the level against the table itself; relying on the disabled button
  // would let this call read past the end.
  system.DoUpgrade(button.GetComponent<UpgradeSystem::ButtonComp>(), button.GetComponent<UpgradeBtnComp>());
  EXPECT_EQ(PlayerData::HookUpgradeLevel(), 7);
  EXPECT_EQ(PlayerData::Currency(), 1000);
  // The advertisement path is closed as well: a maxed card offers no reward.
  EXPECT_TRUE(ads->rewardeds.empty());
}

// Shooters are handled in order, and the first whose hooks would pass the maximum ends the growth.
// 2.9 + 0.25 = 3.15 is over 3, so in the second case nothing grows, while in the third the first
// shooter has already gone from 1.0 to 1.25 and keeps it.
TEST_F(UpgradeSystemTest, TheRadiusGrowsTheHooksUnlessAShooterWouldPassTheMaxScale) {
  struct Case {
    const char* what;
    float first, second;
    float firstAfter, secondAfter;
  };
  // ropeGrowAmount 0.25, ropeMaxScale 3.
  const Case cases[] = {
      {"both grow", 1.0f, 2.0f, 1.25f, 2.25f},
      {"the first would pass: none grows", 2.9f, 1.0f, 2.9f, 1.0f},
      {"the second would pass: only the first grows", 1.0f, 2.9f, 1.25f, 2.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Player data outlives the scene load, so level and coins are set back for each case;
    // otherwise the second would start at level 1 without coins.
    PlayerData::SetDestructionRadiusLevel(0);
    PlayerData::SetCurrency(100);
    LoadScreens();
    const std::vector<Entity> shooters = Shooters();
    const float before[] = {c.first, c.second};
    for (std::size_t s = 0; s < 2; ++s)
      for (const Entity hook : shooters[s].GetComponent<ShooterComp>().ropes)
        hook.GetComponent<RopeParentComp>().gfx->setLocalScale(plat::Vector3::one() * before[s]);
    Buy("Radius");
    // The upgrade itself goes through in every case: the radius rises to 2.0 even when no hook
    // grows.
    EXPECT_EQ(Data().destructionRadius, 2.0f);
    const float after[] = {c.firstAfter, c.secondAfter};
    for (std::size_t s = 0; s < 2; ++s)
      for (const Entity hook : shooters[s].GetComponent<ShooterComp>().ropes)
        EXPECT_EQ(hook.GetComponent<RopeParentComp>().gfx->localScale(), plat::Vector3::one() * after[s]);
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
