// The persons of every level, on the fixture level: a runner's authored run
// direction, its run once the percentage passes 1 (the animator's bool, the
// step along its direction, the smoothed turn) in every state; a person that
// loses the ground under either leg, or is hit, turns into its ragdoll.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridge/extensions/entity_extensions.hpp"
#include "game/capture/cpi_ragdoll_comp.hpp"
#include "game/capture/run_person_comp.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/io/prefs.hpp"
#include "platform/math/quaternion.hpp"
#include "tests/game/capture/person_nodes.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using cpiScripts::CpiRagdollComp;
using cpiScripts::RunPersonComp;
using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using plat::Vector3;
using States = LevelController::States;

class PersonsTest : public LevelPlayTest {
 protected:
  // The person's Animator names the controller "anim:Person", so the asset has to be written
  // before a level with a person loads.
  void SetUp() override {
    LevelPlayTest::SetUp();
    WriteAsset("animators/Person.controller.json", std::string(PersonController));
  }
  // Each call rewrites the level "Persons" with the given nodes added as roots and plays it
  // afresh, so a test can call this once per case.
  void PlayWith(const std::vector<plat::Json>& objects) {
    WriteLevel("Persons", [&objects](plat::Json& scene) {
      ComponentOf(Node(scene, "level"), "PrefabReferences")["startUI"] = "prefab:StartUI";
      for (const plat::Json& object : objects) scene.push_back(object);
    });
    Play("Persons");
  }
  // The search includes inactive objects, because a person that has turned into its ragdoll is
  // inactive and the tests still look at it.
  static GameObjectEntity& Named(const std::string& name) {
    for (auto* g : plat::findObjectsOfType<GameObjectEntity>(true))
      if (g->gameObject().name() == name) return *g;
    throw std::runtime_error("no object " + name);
  }
  // Searched by Transform, since the ragdoll's node has no GameObjectEntity that Named could find.
  static plat::GameObject& Ragdoll() {
    for (auto* t : plat::findObjectsOfType<plat::Transform>(true))
      if (t->gameObject().name() == "Ragdoll") return t->gameObject();
    throw std::runtime_error("no ragdoll");
  }
};

// The direction is the offset from the building with its height dropped, then normalized: (3, -2,
// 4) becomes (3, 0, 4) / 5 = (0.6, 0, 0.8). Straight above the root nothing horizontal is left,
// and the direction stays zero without an error.
TEST_F(PersonsTest, ARunnerRunsHorizontallyAwayFromTheBuildingFromItsScenesController) {
  struct Case {
    std::string name;
    Vector3 at;
    Vector3 moveDir;
  };
  // The building's root stands at the origin.
  const Case cases[] = {
      {"beside the building, lower", {3.0f, -2.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
      {"above the building's root", {0.0f, 5.0f, 0.0f}, Vector3::zero()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWith(Person(c.at, {.runs = true}));
    const RunPersonComp& p = Named("Person").entity.GetComponent<RunPersonComp>();
    EXPECT_EQ(p.controller, Controller());
    EXPECT_NEAR(Vector3::distance(p.moveDir, c.moveDir), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p.speed, 2.0f);
    EXPECT_FALSE(p.isRun);
    EXPECT_EQ(Errors(), 0);
  }
  PlayWith(Person({3.0f, 0.0f, 4.0f}, {.runs = true, .fromBuilding = false}));
  EXPECT_EQ(Errors(), 1) << "a runner without a building is logged";
  EXPECT_EQ(Named("Person").entity.GetComponent<RunPersonComp>().moveDir, Vector3::zero());
}

TEST_F(PersonsTest, ARunnerStartsOnceThePercentagePassesOneAndRunsInEveryState) {
  const Vector3 start{3.0f, 0.0f, 4.0f};
  PlayWith(Person(start, {.runs = true}));
  const Entity runner = Named("Person").entity;
  plat::Transform& transform = TransformOf(runner);
  const plat::Animator& animator = *Named("Person").getComponent<plat::Animator>();
  // The limit is strict: at 1 the runner stands still, at 2 it runs.
  C().destructionPercentage = 1;
  frames(5);
  EXPECT_EQ(transform.position(), start);
  EXPECT_FALSE(animator.getBool("PersonRun"));

  C().destructionPercentage = 2;
  const Vector3 dir{0.6f, 0.0f, 0.8f};
  const plat::Quaternion look = plat::Quaternion::lookRotation(dir, Vector3::up());
  // Taken before the frame that starts the run, because the smoothed turn is checked as a share of
  // this angle.
  const float before = plat::Quaternion::angle(transform.rotation(), look);
  frames(1);
  EXPECT_TRUE(runner.GetComponent<RunPersonComp>().isRun);
  EXPECT_TRUE(animator.getBool("PersonRun"));
  const float dt = 1.0f / 60.0f;
  EXPECT_NEAR(Vector3::distance(transform.position(), start + dir * (2.0f * dt)), 0.0f, 1e-5f);
  // The turn closes a share of the remaining angle that depends on the frame time: 1 - exp(-15/60)
  // is about 0.22, so about 0.78 of the angle is left after the first frame.
  const float share = 1.0f - std::exp(-dt * 15.0f);
  EXPECT_NEAR(plat::Quaternion::angle(transform.rotation(), look), before * (1.0f - share), 0.05f);

  Manager().newState = States::Paused;
  frames(60);
  // The first frame and these 60 make 61 steps of 2/60, about 2.03 in all, so the pause did not
  // hold the runner back.
  EXPECT_NEAR(Vector3::distance(transform.position(), start), 2.0f * 61.0f * dt, 1e-3f);
  EXPECT_LT(plat::Quaternion::angle(transform.rotation(), look), 0.1f) << "turned to its run";
}

TEST_F(PersonsTest, APersonLosingTheGroundUnderEitherLegTurnsIntoItsRagdoll) {
  struct Case {
    std::string name;
    float x;  // the ground ends at x = -50 and 50
    bool ragdoll;
  };
  // The legs stand 0.2 to either side of x. At 49.9 the right leg is at 50.1, past the edge, while
  // the left at 49.7 still has ground; -49.9 mirrors this. One leg without ground is enough.
  const Case cases[] = {
      {"both legs on the ground", 10.0f, false},
      {"the right leg past the edge", 49.9f, true},
      {"the left leg past the edge", -49.9f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWith(Person({c.x, 0.0f, 0.0f}, {.fallsOffGround = true}));
    frames(3);
    const GameObjectEntity& person = Named("Person");
    // Three signs have to change together: the person loses its component and goes inactive, and
    // the ragdoll becomes active.
    EXPECT_EQ(person.entity.HasComponent<CpiRagdollComp>(), !c.ragdoll);
    EXPECT_EQ(person.gameObject().activeSelf(), !c.ragdoll);
    EXPECT_EQ(Ragdoll().activeSelf(), c.ragdoll);
  }
}

TEST_F(PersonsTest, RagdollsWaitForThePhysicsStates) {
  plat::Prefs::setInt("popup_first_launch", 1);  // a returning player's level waits in Start
  WriteLevel("Persons", [](plat::Json& scene) {
    ComponentOf(Node(scene, "level"), "PrefabReferences")["startUI"] = "prefab:StartUI";
    for (const plat::Json& object : Person({49.9f, 0.0f, 0.0f}, {.fallsOffGround = true}))
      scene.push_back(object);
  });
  // Load is used in place of the fixture's PlayWith because the level has to stay in Start. The
  // right leg is over the edge from the beginning, so only the state holds the ragdoll back.
  Load("Persons");
  frames(5);
  ASSERT_EQ(Manager().State, States::Start);
  EXPECT_TRUE(Named("Person").gameObject().activeSelf());
  // A single frame both applies the new state and runs the ground check.
  Manager().newState = States::Game;
  frames(1);
  EXPECT_FALSE(Named("Person").gameObject().activeSelf());
}

TEST_F(PersonsTest, APersonTaggedToBeHitTurnsIntoItsRagdollWhenSomethingFallsOnIt) {
  // The crate starts 2.5 above the person's origin. In ten frames, a sixth of a second, it falls
  // only about 0.14 under normal gravity, so the first check comes well before the hit.
  std::vector<plat::Json> objects = Person({20.0f, 0.5f, 0.0f}, {.hitByCollision = true});
  objects.push_back({{"name", "Crate"},
                     {"transform", {{"pos", {20.0, 3.0, 0.0}}}},
                     {"components", {{{"type", "BoxCollider"}}, {{"type", "Rigidbody"}}}}});
  PlayWith(objects);
  frames(10);
  EXPECT_TRUE(Named("Person").gameObject().activeSelf()) << "nothing has hit it yet";
  // The person is looked up again each time, which works after the change too because Named finds
  // inactive objects. The wait gives up after 120 frames, two seconds.
  EXPECT_TRUE(runUntil([this] { return !Named("Person").gameObject().activeSelf(); }, 120));
  EXPECT_TRUE(Ragdoll().activeSelf());
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace TheGame::Scripts::test
