// Coins and the currency counter on the fixture level: the flight's curve,
// bulge, growth and arrival (the system stepped directly with chosen time
// steps), the coin target, the counter's text and pulse, a placed coin picked
// up through a real trigger contact, and a level without coins.

#include "game/collectibles/collectible_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "bridge/physics/trigger_comp.hpp"
#include "ecs/d_time.hpp"
#include "game/collectibles/collectible_ui_comp.hpp"
#include "platform/core/random.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/render/camera.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/outcome_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using plat::Vector3;
using States = LevelController::States;
using CollectedComp = CollectibleSystem::CollectedComp;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

// Absolute tolerance per component. Landings without a pivot are compared exactly in the first
// test, while points inside a flight go through this one.
constexpr float Tol = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, Tol);
  EXPECT_NEAR(actual.y, expected.y, Tol);
  EXPECT_NEAR(actual.z, expected.z, Tol);
}

// Bernstein form of a cubic Bezier curve, whose four weights sum to 1. At t = 0.25 they are
// 0.421875, 0.421875, 0.140625 and 0.015625. The flight passes one point for both p1 and p2, so
// that point alone weighs 0.5625.
Vector3 Cubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

plat::Json WorldTarget(Vector3 p) {
  return {{"name", "Target"},
          {"transform", {{"pos", {p.x, p.y, p.z}}}},
          {"components", {{{"type", "GameObjectEntity"}}, {{"type", "CollectibleTargetSerialized"}}}}};
}

// An element at the centre of the screen.
plat::Json UiTarget() {
  // Anchors and pivot at one half with a zero offset put the element on the camera's forward axis,
  // which lets the target test give its world point as a distance along forward.
  return {{"name", "UiTarget"},
          {"rect",
           {{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"pivot", {0.5, 0.5}},
            {"pos", {0, 0}},
            {"size", {10, 10}}}},
          {"components", {{{"type", "GameObjectEntity"}}, {{"type", "CollectibleTargetSerialized"}}}}};
}

class CollectibleSystemTest : public OutcomeTest {
 protected:
  /// The level with these objects added (UI ones under the canvas).
  void LoadWith(const std::vector<plat::Json>& objects, const std::vector<plat::Json>& uiObjects = {},
                bool disableCoin = false) {
    // The edits go into the scene's JSON before it is loaded, so the added nodes are built like
    // authored ones. disableCoin is written on both paths, so the fixture's own value has no say.
    LoadOutcome([&](plat::Json& scene) {
      for (const plat::Json& o : objects) scene.push_back(o);
      for (const plat::Json& o : uiObjects) Node(scene, "canvas")["children"].push_back(o);
      ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["disableCoin"] = disableCoin;
    });
    frames(1);
  }
  /// A level-end coin of the value at the place.
  static Entity ManualCoin(Vector3 at, int value, Vector3 pivot = {}) {
    // The component goes on after the prefab's entity is made, and no frame runs here. The next
    // update of the coin system is therefore the first to see the coin, with the time step the
    // test picks.
    const Entity coin = GameObjectEntity::CreateEntity(*Host().world, *Host().prefabReferences->coinEntity,
                                                       at, plat::Quaternion::identity());
    ManualCollectibleComp m;
    m.value = value;
    m.pivotLocalPos = pivot;
    coin.AddComponent(m);
    return coin;
  }
  /// One update of the coin system with this time step, outside the frame loop.
  static void Step(float deltaTime) {
    // The system reads its time from this global, so it is written just before the update. No
    // other system runs, and flight time is exactly the sum of the steps.
    Nuvak::Ecs::DTime::deltaTime = deltaTime;
    System<CollectibleSystem>().Update();
  }
  static plat::Transform& TransformOf(Entity e) { return EntityExtensions::GetTransform(e); }
};

TEST_F(CollectibleSystemTest, ALevelEndCoinFliesOnItsCurveGrowsAndLandsExactlyOnTheTarget) {
  const Vector3 target{0, 10, 0};
  LoadWith({WorldTarget(target)});
  const Vector3 start{4, 2, -3};
  const Entity coin = ManualCoin(start, 2);
  plat::Transform& t = TransformOf(coin);

  Step(0.375f);
  ASSERT_TRUE(coin.HasComponent<CollectedComp>()) << "a new coin flies in the step that sees it";
  // The middle point differs between coins from the same place, so it is read back from the flight
  // and the expected curve is built from it.
  const CollectedComp flight = coin.GetComponent<CollectedComp>();
  EXPECT_EQ(flight.startPos, start);
  // Half the time: the curve parameter is a quarter.
  ExpectNear(t.position(), Cubic(start, flight.midPos, flight.midPos, target, 0.25f));
  // Size follows the eased curve parameter, not the elapsed time: at half time it is 1.75 × 0.25 =
  // 0.4375 and not 0.875.
  ExpectNear(t.localScale(), Vector3::one() * (1.75f * 0.25f));
  EXPECT_EQ(State().nCollectedCurrency, 0);

  // The two steps add up to the whole flight of 0.75 s. The last step must set the target's
  // position itself, hence the exact comparison. The transform is still read after the entity has
  // died, so the coin's object has to outlast its entity until these checks are done.
  Step(0.375f);
  EXPECT_EQ(t.position(), target);
  ExpectNear(t.localScale(), Vector3::one() * 1.75f);
  EXPECT_EQ(State().nCollectedCurrency, 2);
  EXPECT_FALSE(coin.IsAlive());
  // A further frame gives the system a chance to pay the same coin again, and the sum must stay at
  // 2.
  frames(1);
  EXPECT_EQ(Count<ManualCollectibleComp>(), 0);
  EXPECT_EQ(State().nCollectedCurrency, 2) << "counted once";
}

TEST_F(CollectibleSystemTest, ANewCoinHasNoSizeAndTheFlightEndsOnTheFirstStepPastItsDuration) {
  LoadWith({WorldTarget({0, 10, 0})});
  const Entity coin = ManualCoin({0, 0, 0}, 1);
  // A step of no time starts the flight at parameter 0, where the size is exactly zero. After 0.7
  // s the coin is still short of 0.75 s, and the next step takes it to 0.8 s, past the end.
  Step(0.0f);
  EXPECT_EQ(TransformOf(coin).localScale(), Vector3::zero());
  Step(0.7f);
  EXPECT_TRUE(coin.IsAlive());
  Step(0.1f);
  EXPECT_FALSE(coin.IsAlive());
}

TEST_F(CollectibleSystemTest, TheBulgeGrowsWithTheDistanceAndNeverPointsDown) {
  struct Case {
    float distance;
    float spread;
  };
  for (const Case k : {Case{8, 5}, Case{40, 10}}) {
    SCOPED_TRACE(k.distance);
    const Vector3 target{0, 10, 0};
    LoadWith({WorldTarget(target)});
    // The offset is along x alone, so start, target and middle share the height 10, and the y of
    // the bulge shows directly whether it points down.
    const Vector3 start = target + Vector3{k.distance, 0, 0};
    const Vector3 middle = (start + target) / 2.0f;
    std::vector<Entity> coins;
    // The bulge varies from coin to coin, so a single one says little about its range. With 60 of
    // them the largest can be expected to come near the limit: above 4 for a spread of 5, above 8
    // for a spread of 10.
    for (int i = 0; i < 60; ++i) coins.push_back(ManualCoin(start, 1));
    // The middle point is chosen when the flight starts, so a step of no time is enough to read
    // it.
    Step(0.0f);
    float largest = 0.0f;
    for (const Entity coin : coins) {
      const Vector3 bulge = coin.GetComponent<CollectedComp>().midPos - middle;
      EXPECT_LE(bulge.magnitude(), k.spread + Tol);
      EXPECT_GE(bulge.y, 0.0f);
      largest = std::max(largest, bulge.magnitude());
    }
    EXPECT_GT(largest, 0.8f * k.spread) << "the bulge reaches out to the spread";
  }
}

TEST_F(CollectibleSystemTest, TheTargetIsTheLastWorldTargetElseTheUiTargetInFrontOfTheCameraElseTheOrigin) {
  struct Case {
    const char* what;
    bool world, ui;
  };
  for (const Case& k : {Case{"none", false, false}, Case{"ui", false, true}, Case{"both", true, true}}) {
    SCOPED_TRACE(k.what);
    std::vector<plat::Json> objects, uiObjects;
    if (k.world) objects.push_back(WorldTarget({3, 7, 1}));
    if (k.ui) uiObjects.push_back(UiTarget());
    LoadWith(objects, uiObjects);
    const plat::Transform& camera = plat::Camera::main()->transform();
    // A world target wins even when a UI one exists. The UI target stands for a point 20 units in
    // front of the camera, and with neither the coin goes to the origin.
    const Vector3 expected = k.world ? Vector3{3, 7, 1}
                             : k.ui  ? camera.position() + camera.forward() * 20.0f
                                     : Vector3::zero();
    const Entity coin = ManualCoin({1, 1, 1}, 1);
    plat::Transform& t = TransformOf(coin);
    Step(0.5f);
    Step(0.25f);
    ExpectNear(t.position(), expected);
  }
}

TEST_F(CollectibleSystemTest, AFlightFollowsAMovingTargetAndLandsTheCoinsPivotOnIt) {
  LoadWith({WorldTarget({0, 10, 0})});
  plat::Transform* target = nullptr;
  for (auto* g : plat::findObjectsOfType<GameObjectEntity>())
    if (g->gameObject().name() == "Target") target = &g->transform();
  ASSERT_NE(target, nullptr);
  const Entity coin = ManualCoin({5, 0, 0}, 1, {0, 1, 0});
  plat::Transform& t = TransformOf(coin);
  // The landing takes the turned pivot off the target: (-2, 4, 6) - (-1, 0, 0) = (-1, 4, 6).
  // Without the rotation the coin would end at (-2, 3, 6), so the test also catches a pivot used
  // unrotated.
  t.setRotation(plat::Quaternion::euler(0, 0, 90));  // the pivot (0, 1, 0) now points along -x
  Step(0.3f);
  // The target moves 0.3 s into the flight, and the remaining 0.45 s must end at its new place. A
  // target position stored at the start would land the coin near (0, 10, 0).
  target->setPosition({-2, 4, 6});
  Step(0.45f);
  ExpectNear(t.position(), Vector3{-1, 4, 6});
}

TEST_F(CollectibleSystemTest, APlacedCoinIsPickedUpThroughItsTriggerAndCountedOnArrival) {
  const plat::Json coin = {{"name", "PlacedCoin"},
                           {"transform", {{"pos", {0, 1, -5}}}},
                           {"components",
                            {{{"type", "GameObjectEntity"}},
                             {{"type", "SphereCollider"}, {"radius", 0.5}, {"isTrigger", true}},
                             {{"type", "TriggerSerialized"}},
                             {{"type", "CollectibleSerialized"}, {"component", {{"value", 3}}}}}}};
  // The ball's centre starts 2 units above the coin's, and the radii 0.2 and 0.5 meet at a
  // distance of 0.7, so it falls 1.3 units before the contact.
  const plat::Json ball = {
      {"name", "Ball"},
      {"transform", {{"pos", {0, 3, -5}}}},
      {"components", {{{"type", "Rigidbody"}}, {{"type", "SphereCollider"}, {"radius", 0.2}}}}};
  LoadWith({coin, ball, WorldTarget({0, 10, 0})});
  Enter(States::Game);
  Entity placed = Entity::Null;
  for (auto* g : plat::findObjectsOfType<GameObjectEntity>())
    if (g->gameObject().name() == "PlacedCoin") placed = g->entity;
  ASSERT_TRUE(placed.HasComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::TriggerComp>());

  ASSERT_TRUE(runUntil([&] { return placed.HasComponent<CollectedComp>(); }, 120)) << "the ball falls in";
  // The pickup takes the trigger component away and pays nothing yet. The value of 3 is added when
  // the flight ends.
  EXPECT_FALSE(placed.HasComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::TriggerComp>());
  EXPECT_EQ(State().nCollectedCurrency, 0);
  ASSERT_TRUE(runUntil([&] { return !placed.IsAlive(); }, 60));
  EXPECT_EQ(State().nCollectedCurrency, 3);
}

TEST_F(CollectibleSystemTest, TheCounterShowsSavedPlusCollectedAndPulsesOnEveryChange) {
  // Saved before the load, so the counter starts from 250 and does not take it for a change, which
  // would pulse.
  PlayerData::SetCurrency(250);
  LoadWith({}, {CounterNode(false)});
  CollectibleUIComp& counter = TheCounter();
  EXPECT_EQ(counter.collectibleText->text(), "250");
  EXPECT_EQ(counter.collectibleIconRectTransform->localScale(), Vector3::one()) << "no pulse at the start";

  // 1.25 - 0.25 × (1 - (1 - t)²) at t = 0.2 and 0.4 of the 0.5 s pulse.
  State().nCollectedCurrency += 5;
  frame(0.1f);
  EXPECT_EQ(counter.collectibleText->text(), "255");
  ExpectNear(counter.collectibleIconRectTransform->localScale(), Vector3::one() * 1.16f);
  ExpectNear(counter.textRectTransform->localScale(), Vector3::one() * 1.16f);
  frame(0.1f);
  ExpectNear(counter.textRectTransform->localScale(), Vector3::one() * 1.09f);

  PlayerData::SetCurrency(240);  // a purchase pulses too, and restarts the pulse
  frame(0.1f);
  // The new saved amount and the 5 collected coins give 245. The scale is back at 1.16, the value
  // 0.1 s into a pulse. Had the old pulse run on, it would be 1.04 at 0.3 s.
  EXPECT_EQ(counter.collectibleText->text(), "245");
  ExpectNear(counter.textRectTransform->localScale(), Vector3::one() * 1.16f);

  // Together with the frame before, these make up the full 0.5 s, at which the scale is back at
  // one.
  frame(0.2f);
  frame(0.2f);
  ExpectNear(counter.textRectTransform->localScale(), Vector3::one());
  // A scale no pulse would produce: if the counter still wrote to the transform after the pulse,
  // the 3 would be lost.
  counter.textRectTransform->setLocalScale(Vector3::one() * 3.0f);
  frame(0.1f);
  EXPECT_EQ(counter.textRectTransform->localScale(), Vector3::one() * 3.0f) << "no pulse without a change";
}

TEST_F(CollectibleSystemTest, ALevelWithoutCoinsNeitherFliesNorCounts) {
  LoadWith({WorldTarget({0, 10, 0})}, {CounterNode(false)}, true);
  const Entity coin = ManualCoin({5, 0, 0}, 4);
  // A counter that still updated would take these 9 into its text, so the unchanged "0" shows that
  // it is off as well as the flight.
  State().nCollectedCurrency = 9;
  frames(60);
  EXPECT_TRUE(coin.IsAlive());
  EXPECT_FALSE(coin.HasComponent<CollectedComp>());
  EXPECT_EQ(TransformOf(coin).position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(TheCounter().collectibleText->text(), "0");
}

}  // namespace
}  // namespace TheGame::Scripts::test
