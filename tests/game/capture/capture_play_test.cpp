// A capture-mode level played headless through its keys and taps: the 44
// systems, the camera walked to its stop with key 2, both shooters' hooks
// anchored, the one-pull jerk and the steady pull tearing the building, a
// runner fleeing off the edge of the ground into its ragdoll, key 4 re-arming
// the shooters for another shot, and key 3 paying the coins at the broken
// fragments before the level's popup, all in state Game.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/capture/cpi_cam_comp.hpp"
#include "game/capture/cpi_pull_tag.hpp"
#include "game/capture/cpi_reload_comp.hpp"
#include "game/capture/cpi_transition_level_end_tag.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/capture/capture_test.hpp"
#include "tests/game/capture/person_nodes.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using plat::Vector3;
using States = LevelController::States;

class CapturePlayTest : public CaptureTest {
 protected:
  static int ActivatedFragments() {
    const auto& list = Settings().building->rigidList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& r) { return r && r->activation.activated; }));
  }
  static plat::GameObject* Find(const std::string& name) {
    for (auto* t : plat::findObjectsOfType<plat::Transform>(true))
      if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
  }
};

TEST_F(CapturePlayTest, TheKeysFilmALevelFromTheCameraWalkToThePopup) {
  PlayerData::SetDestructionRadiusLevel(1);  // radius 2
  WriteAsset("animators/Person.controller.json", std::string(PersonController));
  PlayCapture([](plat::Json& scene) {
    ComponentOf(Node(scene, "controller"), "ControllerSerialized")["component"]["camMoveDuration"] = 10;
    for (const plat::Json& node : Person({45.0f, 0.0f, 0.0f}, {.runs = true, .fallsOffGround = true}))
      scene.push_back(node);
  });
  ASSERT_EQ(Manager().systems.size(), 44u);
  const Entity camera = Settings().camEntity->entity;

  PressKey(plat::KeyCode::Alpha2);
  ASSERT_TRUE(runUntil([camera] { return !camera.HasComponent<cpiScripts::CpiCamComp>(); }, 120));
  EXPECT_NEAR(TransformOf(camera).position().x, 0.0f, 0.3f) << "at the first stop";

  struct Shot {
    int shooter;
    float x, y;
  };
  for (const Shot& shot :
       {Shot{0, -0.5f, 1.0f}, Shot{0, 0.5f, 2.0f}, Shot{1, -0.5f, 2.0f}, Shot{1, 0.5f, 1.0f}}) {
    SCOPED_TRACE("shooter " + std::to_string(shot.shooter));
    ASSERT_TRUE(FireAndAnchor(shot.shooter, shot.x, shot.y));
  }
  const Entity pulled[] = {Hook(0, 1), Hook(1, 1)};
  std::vector<Vector3> anchoredAt;
  std::vector<float> ropes;
  for (const Entity hook : pulled) {
    anchoredAt.push_back(TransformOf(hook).position());
    ropes.push_back(hook.GetComponent<ThrewRopeComp>().pullDistance);
  }
  frames(1);
  for (const Entity hook : pulled) ASSERT_TRUE(hook.HasTag<cpiScripts::CpiPullTag>());

  // The jerk a second and a bit later, then the steady pull.
  ASSERT_TRUE(runUntil(
      [&pulled] {
        return std::all_of(std::begin(pulled), std::end(pulled),
                           [](Entity hook) { return hook.GetComponent<ThrewRopeComp>().pullHarsh; });
      },
      120));
  frames(120);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(TransformOf(pulled[i]).position().z, anchoredAt[i].z - 0.5f) << "pulled towards its shooter";
    EXPECT_LT(pulled[i].GetComponent<ThrewRopeComp>().pullDistance, ropes[i] - 2.0f);
  }
  EXPECT_GT(ActivatedFragments(), 0);
  EXPECT_GT(C().destructionPercentage, 1);
  EXPECT_EQ(Manager().State, States::Game);

  // The runner flees from the building and drops into its ragdoll at the ground's edge.
  ASSERT_TRUE(runUntil([this] { return !Find("Person")->activeSelf(); }, 300));
  EXPECT_TRUE(Find("Ragdoll")->activeSelf());
  EXPECT_GT(TransformOf(Settings().shooters[0]->entity).position().z, -20.0f);

  // Re-armed, the shooter whose turn it is fires again.
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(Shooter(s).HasComponent<cpiScripts::CpiReloadComp>());
  PressKey(plat::KeyCode::Alpha4);
  EXPECT_EQ(ShooterOf(1).ropeIx, 0);
  ASSERT_TRUE(FireAndAnchor(1, Settings().building->rigidList.front()->transform().position()))
      << "at a fallen fragment";

  // The level end: coins at the broken fragments, then the popup.
  const int percentage = C().destructionPercentage;
  PressKey(plat::KeyCode::Alpha3);
  EXPECT_TRUE(Controller().HasTag<cpiScripts::CpiTransitionLevelEndTag>());
  EXPECT_FALSE(C().brokenShards.empty());
  EXPECT_EQ(C().isWin, percentage >= 75);
  ASSERT_TRUE(runUntil([] { return Manager().State != States::Game; }, 200));
  EXPECT_EQ(Manager().State, percentage >= 75 ? States::LevelCompleted : States::LevelFailed);
  EXPECT_EQ(C().spawnCoinCount, 0);
  frames(2);
  EXPECT_NE(Find(percentage >= 75 ? "LevelCompletePopup(Clone)" : "LevelFailedPopup(Clone)"), nullptr);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace TheGame::Scripts::test
