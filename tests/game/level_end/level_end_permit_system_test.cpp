// The start of the rest test after the last shooter's walk-back, the test's
// frame-by-frame passes over fragments set up in code (in and out of view,
// moving and with bodies), and the coin plan and result on the fixture level.

#include "game/level_end/level_end_permit_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/extensions/entity_extensions.hpp"
#include "game/collectibles/manual_collectible_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/destroy.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/game/outcome_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using plat::Vector3;
using States = LevelController::States;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

// Moves its object by `step` every frame.
struct Mover : plat::Script {
  Vector3 step;
  void update() override { transform().setPosition(transform().position() + step); }
};

// Near the camera's look-at point: in view from every stop of the fixture's spline.
const Vector3 InView{0.0f, 4.0f, -2.0f};
const Vector3 OutOfView{500.0f, 0.0f, 0.0f};

class LevelEndPermitTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    LoadOutcome();
    Enter(States::Destruction);
  }

  static LevelEndPermitSystem& Permit() { return System<LevelEndPermitSystem>(); }
  /// The last shooter active with its walk-back over: the next frame starts the rest test.
  static void LastShooterWalkedBack() {
    auto& c = C();
    c.shooterIx = static_cast<int>(c.shooters.size()) - 1;
    c.activeShooter = c.shooters.back();
    c.activeShooter.RemoveComponent<ShooterMovementComp>();
  }
  /// The level's fragment list replaced by new objects at these places.
  static std::vector<plat::GameObject*> Fragments(const std::vector<Vector3>& places) {
    std::vector<plat::GameObject*> objects;
    auto& fragments = State().fragments;
    fragments.clear();
    for (const Vector3 place : places) {
      plat::GameObject& object = plat::testkit::SceneBuilder("Fragment").at(place).build();
      fragments.emplace_back(&object.transform());
      objects.push_back(&object);
    }
    return objects;
  }
  /// Frames until "LEVEL END" is logged, counting the one that starts the test; -1 when it is not within max.
  int FramesToLevelEnd(int max = 40) {
    for (int n = 1; n <= max; ++n) {
      frames(1);
      if (log().contains("LEVEL END")) return n;
    }
    return -1;
  }
};

TEST_F(LevelEndPermitTest, TheRestTestStartsOnceAfterTheLastShooterWalkedBack) {
  C().shooterIx = 0;
  C().activeShooter.RemoveComponent<ShooterMovementComp>();
  frames(3);
  EXPECT_FALSE(log().contains("Detect Stop")) << "not the last shooter";

  C().shooterIx = 1;
  C().activeShooter = C().shooters.back();
  frames(3);
  EXPECT_FALSE(log().contains("Detect Stop")) << "the last shooter still walks";

  C().activeShooter.RemoveComponent<ShooterMovementComp>();
  frames(10);
  EXPECT_EQ(log().count("Detect Stop"), 1);
  EXPECT_FALSE(Permit().detectStop);
}

TEST_F(LevelEndPermitTest, APassPausesAfterEveryFiftiethFragmentInView) {
  struct Case {
    const char* what;
    int fragments;
    int inView;  // the first ones
    int frames;
  };
  // Recording, then each pass step, then one pause before the result.
  const Case cases[] = {
      {"40 in view: a pause after fragment 0", 40, 40, 4},
      {"120 in view: pauses after 0, 50 and 100", 120, 120, 6},
      {"120 of which 10 in view: fragments out of view make no pause", 120, 10, 4},
      {"101 in view: the pause after 100 is the pass's last step", 101, 101, 6},
      {"no fragment at all rests at once", 0, 0, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    LoadOutcome();
    Enter(States::Destruction);
    std::vector<Vector3> places;
    for (int i = 0; i < k.fragments; ++i) places.push_back(i < k.inView ? InView : OutOfView);
    Fragments(places);
    LastShooterWalkedBack();
    log().clear();
    EXPECT_EQ(FramesToLevelEnd(), k.frames);
    EXPECT_EQ(Manager().newState, States::LevelEndTransition);
    EXPECT_EQ(Permit().fragmentOldPositions.size(), static_cast<std::size_t>(k.fragments));
  }
}

TEST_F(LevelEndPermitTest, TheBuildingRestsOnlyWhenNoFragmentInViewMovesOrSpeeds) {
  struct Case {
    const char* what;
    Vector3 place;
    Vector3 stepPerFrame;
    Vector3 velocity;  // a body when not zero
    bool rests;
  };
  // Motion along z: the view test takes the fragment's x and y only, so it stays in view.
  const Case cases[] = {
      {"a still fragment", InView, {}, {}, true},
      {"a move of 0.2 between visits", InView, {0, 0, 0.2f}, {}, true},
      {"a move of 0.26 between visits", InView, {0, 0, 0.26f}, {}, false},
      {"a fast fragment out of view", OutOfView, {5, 5, 5}, {}, true},
      {"a body at 1.2 per second", InView, {}, {0, 0, 1.2f}, true},
      {"a body at 1.8 per second", InView, {}, {0, 0, 1.8f}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    LoadOutcome();
    Enter(States::Destruction);
    // Visited one frame after it was recorded.
    plat::GameObject& fragment = *Fragments({k.place})[0];
    fragment.addComponent<Mover>().step = k.stepPerFrame;
    if (k.velocity != Vector3::zero()) {
      fragment.addComponent<plat::SphereCollider>();
      auto& body = fragment.addComponent<plat::Rigidbody>();
      body.setUseGravity(false);
      body.setVelocity(k.velocity);
    }
    LastShooterWalkedBack();
    log().clear();
    EXPECT_EQ(FramesToLevelEnd(30) > 0, k.rests);
  }
}

TEST_F(LevelEndPermitTest, AFragmentThatNoLongerExistsIsSkipped) {
  std::vector<plat::GameObject*> objects = Fragments({InView, InView});
  objects[0]->addComponent<Mover>().step = {0, 0, 1};
  LastShooterWalkedBack();
  frames(1);  // recorded
  plat::destroyImmediate(objects[0]);
  log().clear();
  // Fragment 1 alone is counted, without a pause: the pass ends at once.
  EXPECT_EQ(FramesToLevelEnd(), 2);
}

TEST_F(LevelEndPermitTest, TheRestTestWaitsWhileTheLevelIsPaused) {
  Fragments({InView});
  LastShooterWalkedBack();
  frames(1);
  Enter(States::Paused);
  frames(20);
  EXPECT_FALSE(log().contains("LEVEL END"));
  Enter(States::Destruction);
  frames(3);
  EXPECT_TRUE(log().contains("LEVEL END"));
}

class CoinPlanTest : public LevelEndPermitTest {
 protected:
  /// Coins made so far and their values.
  static std::vector<int> CoinValues() {
    std::vector<int> values;
    for (const auto* g : plat::findObjectsOfType<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>())
      if (g->entity.IsAlive() && g->entity.HasComponent<ManualCollectibleComp>())
        values.push_back(g->entity.GetComponent<ManualCollectibleComp>().value);
    return values;
  }
};

TEST_F(CoinPlanTest, ThePercentageTheUpgradeAndTheBonusDecideTheCoinsAndTheResult) {
  struct Case {
    int percentage;
    float income;
    int bonus;
    bool disableCoin;
    int earned, spawnCount, value;
    std::vector<int> atOnce;  // the remainder coin
    bool win;
  };
  // The fixture: level money 100, goal 75, win multiplier 1.5.
  const Case cases[] = {
      {80, 1, 1, false, 120, 80, 1, {40}, true},  // 80 coins of 1 and one of 40: 120 in all
      {50, 1, 1, false, 50, 25, 2, {}, false},    // half a coin per point on a loss
      {51, 1, 1, false, 51, 25, 2, {1}, false},   // 25.5 truncated
      {75, 1, 1, false, 113, 75, 1, {38}, true},  // the goal itself wins: ceil(112.5)
      {0, 1, 1, false, 1, 1, 1, {}, false},       // 0 counts as 1; one coin carries it all
      {100, 1.5f, 2, false, 450, 100, 4, {50}, true}, {74, 1.5f, 1, false, 111, 37, 3, {}, false},
      {80, 1, 1, true, 120, 80, 1, {}, true},  // no coin made without coins
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.percentage);
    LoadOutcome([&k](plat::Json& scene) {
      auto& settings = ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"];
      settings["levelBonus"] = k.bonus;
      settings["disableCoin"] = k.disableCoin;
    });
    Enter(States::Destruction);
    auto& c = C();
    c.destructionPercentage = k.percentage;
    c.incomeMultiplier = k.income;
    Permit().LevelEnd();

    EXPECT_EQ(c.coinEarned, k.earned);
    EXPECT_EQ(c.spawnCoinCount, k.spawnCount);
    EXPECT_EQ(c.coinValue, k.value);
    EXPECT_EQ(c.isWin, k.win);
    EXPECT_EQ(CoinValues(), k.atOnce);
    EXPECT_EQ(c.destructionPercentage, k.percentage == 0 ? 1 : k.percentage);
    EXPECT_EQ(Manager().newState, States::LevelEndTransition);
    EXPECT_TRUE(c.coinSoundTimer.Done()) << "the first paid coin sounds";
  }
}

TEST_F(CoinPlanTest, BrokenFragmentsAreListedAndTheRemainderCoinLandsOnOne) {
  plat::DemolitionConnectivity& building = *Settings().building;
  building.rigidList[5]->activate();
  building.rigidList[17]->activate();
  C().destructionPercentage = 80;
  Permit().LevelEnd();

  const auto& shards = C().brokenShards;
  ASSERT_EQ(shards.size(), 2u);
  EXPECT_EQ(shards[0].get(), &building.rigidList[5]->transform());
  EXPECT_EQ(shards[1].get(), &building.rigidList[17]->transform());
  const auto coins = plat::findObjectsOfType<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>();
  int found = 0;
  for (const auto* g : coins) {
    if (!g->entity.IsAlive() || !g->entity.HasComponent<ManualCollectibleComp>()) continue;
    ++found;
    const Vector3 p = g->transform().position();
    EXPECT_TRUE(p == shards[0]->position() || p == shards[1]->position()) << p.x << " " << p.y << " " << p.z;
    EXPECT_EQ(g->transform().rotation(), plat::Quaternion::identity());
  }
  EXPECT_EQ(found, 1);
}

TEST_F(CoinPlanTest, WithoutABrokenFragmentTheCoinAppearsAtTheBuilding) {
  C().destructionPercentage = 80;
  Permit().LevelEnd();
  ASSERT_TRUE(C().brokenShards.empty());
  ASSERT_EQ(CoinValues(), (std::vector<int>{40}));
  for (const auto* g : plat::findObjectsOfType<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>())
    if (g->entity.IsAlive() && g->entity.HasComponent<ManualCollectibleComp>()) {
      EXPECT_EQ(g->transform().position(), Settings().building->transform().position());
    }
}

TEST_F(CoinPlanTest, HooksTurnSolidAndTheDemolitionSoundsAreLetGo) {
  std::vector<plat::Collider*> hooks;
  for (const Entity shooter : C().shooters)
    for (const Entity hook : shooter.GetComponent<ShooterComp>().ropes) {
      auto* collider = EntityExtensions::GetGameObject(hook).getComponent<plat::Collider>();
      ASSERT_NE(collider, nullptr);
      collider->setIsTrigger(true);
      hooks.push_back(collider);
    }
  ASSERT_EQ(hooks.size(), 4u);
  plat::GameObject& sound = plat::testkit::SceneBuilder("Sound").add<plat::AudioSource>().build();
  plat::DemolitionSound::playingSources().emplace_back(sound.getComponent<plat::AudioSource>());

  Permit().LevelEnd();
  for (const plat::Collider* hook : hooks) EXPECT_FALSE(hook->isTrigger());
  EXPECT_TRUE(plat::DemolitionSound::playingSources().empty());
  EXPECT_TRUE(sound.getComponent<plat::AudioSource>() != nullptr);
}

}  // namespace
}  // namespace TheGame::Scripts::test
