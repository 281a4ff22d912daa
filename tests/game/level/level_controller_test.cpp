// The level host: the system table in its order with the states of every row,
// the capture-mode rows, the shared objects it injects and the culling of the
// UI event systems.

#include "game/level/level_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <typeindex>
#include <vector>

#include "bridge/camera/camera_system.hpp"
#include "bridge/input/input_system.hpp"
#include "bridge/physics/collision_system.hpp"
#include "bridge/physics/physics_system.hpp"
#include "bridge/physics/trigger_system.hpp"
#include "bridge/systems/call_later_system.hpp"
#include "bridge/systems/destroy_system.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "bridge/systems/parent_system.hpp"
#include "bridge/systems/transform_system.hpp"
#include "bridge/tween/tween_system.hpp"
#include "bridge/ui/ui_system.hpp"
#include "game/anchoring/destruction_permit_system.hpp"
#include "game/anchoring/rope_detection_system.hpp"
#include "game/anchoring/rope_pull_system.hpp"
#include "game/anchoring/shooter_movement_system.hpp"
#include "game/camera/camera_initialize_system.hpp"
#include "game/camera/camera_movement_system.hpp"
#include "game/camera/camera_permit_system.hpp"
#include "game/capture/cpi_camera_movement_system.hpp"
#include "game/capture/cpi_detection_fix_system.hpp"
#include "game/capture/cpi_level_end.hpp"
#include "game/capture/cpi_ragdoll_system.hpp"
#include "game/capture/cpi_rope_detection_system.hpp"
#include "game/capture/cpi_rope_pull_check.hpp"
#include "game/capture/cpi_rope_pull_system.hpp"
#include "game/capture/cpi_rope_reload_system.hpp"
#include "game/capture/cpi_run_person_system.hpp"
#include "game/collectibles/collectible_system.hpp"
#include "game/controller/controller_initialize_system.hpp"
#include "game/destruction/destruction_feed_back_system.hpp"
#include "game/destruction/destruction_percentage_calculator_system.hpp"
#include "game/level/level_settings_mono.hpp"
#include "game/level_end/level_end_permit_system.hpp"
#include "game/level_end/level_end_system.hpp"
#include "game/level_end/level_end_transition_system.hpp"
#include "game/rope/rope_verlet_system.hpp"
#include "game/shooter/rope_initialize_system.hpp"
#include "game/shooter/rope_movement_system.hpp"
#include "game/shooter/rope_reload_system.hpp"
#include "game/shooter/shooter_idle_system.hpp"
#include "game/shooter/shooter_selection_system.hpp"
#include "game/tools/creative_mode_activation_system.hpp"
#include "game/tools/creative_system.hpp"
#include "game/tutorial/first_level_tutorial_system.hpp"
#include "game/ui/in_game_ui_system.hpp"
#include "game/ui/level_complete_ui_system.hpp"
#include "game/ui/level_failed_ui_system.hpp"
#include "game/ui/pause_ui_system.hpp"
#include "game/ui/rate_us_system.hpp"
#include "game/ui/start_ui_system.hpp"
#include "game/upgrades/upgrade_system.hpp"
#include "platform/core/component_type.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/io/prefs.hpp"
#include "platform/sdk/sdk.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "shell/creative/test_system.hpp"
#include "shell/devwindow/dev_window_system.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::System;
using States = LevelController::States;
namespace Integration = Nuvak::NuvakEcsYondraIntegration;

// One expected line of the system table: the exact class and the states it runs in. The class is
// kept as a type_index because it can be copied and compared inside a vector.
struct Row {
  std::type_index type;
  std::vector<int> states;
};

template <class S>
Row R(std::vector<int> states) {
  // The class is taken as written, while ExpectTable asks the live object for its real class, so a
  // subclass in the same place would not match.
  return {std::type_index(typeid(S)), std::move(states)};
}

// State numbers run from Start at 0 to LevelEndTransition at 6. They are written out here, not
// taken from States, so that TheStatesAndTheirSets can check one against the other. NormalRows and
// CaptureRows copy these lists while the file's constants are initialized, in order of definition,
// so the lists have to stay above them.
const std::vector<int> All{0, 1, 2, 3, 4, 5, 6};
const std::vector<int> Physics{1, 5, 6};
const std::vector<int> Input{1, 5};

// The fifteen rows both modes begin with. Order matters throughout, as ExpectTable compares row by
// row.
std::vector<Row> Head() {
  return {R<Integration::Systems::LevelLoadingSystem>(All),
          R<Integration::Systems::CallLaterSystem>(All),
          R<Integration::Input::InputSystem>(Input),
          R<Integration::UI::UISystem>(All),
          R<Integration::PhysicsIntegration::TriggerSystem>(All),
          R<Integration::PhysicsIntegration::CollisionSystem>(All),
          R<UI::StartUI::StartUISystem>({0}),
          R<UI::InGameUI::InGameUISystem>(Input),
          R<UI::PauseUI::PauseUISystem>({2}),
          R<DevWindow::DevWindowSystem>({2}),
          R<Other::RateUsSystem>({1}),
          R<ControllerInitializeSystem>(All),
          R<FirstLevelTutorialSystem>({1, 5}),
          R<ShooterIdleSystem>({1}),
          R<ShooterSelectionSystem>({1})};
}

// The eighteen rows both modes end with. Changing one here changes the expectation for normal and
// capture levels alike.
std::vector<Row> Tail() {
  return {R<cpiScripts::CpiRagdollSystem>(Physics),
          R<cpiScripts::CpiRunPersonSystem>(All),
          R<DestructionFeedBackSystem>(All),
          R<RopeVerlet::RopeVerletSystem>(All),
          R<UpgradeSystem>(All),
          R<CreativeMode::TestSystem>({1}),
          R<CreativeMode::CreativeModeActivationSystem>({2}),
          R<CreativeMode::CreativeSystem>(All),
          R<UI::LevelCompleteUI::LevelCompleteUISystem>({3}),
          R<UI::LevelFailedUI::LevelFailedUISystem>({4}),
          R<Nuvak::Tween::TweenSystem>(All),
          R<Integration::Systems::TransformSystem>(All),
          R<Integration::Systems::ParentSystem>(All),
          R<Nuvak::CameraSystems::CameraSystem>(All),
          R<Integration::Systems::DestroySystem>(All),
          R<LevelEndSystem>(All),
          R<CollectibleSystem>(All),
          R<Integration::PhysicsIntegration::PhysicsSystem>(Physics)};
}

std::vector<Row> Table(const std::vector<Row>& middle) {
  std::vector<Row> rows = Head();
  rows.insert(rows.end(), middle.begin(), middle.end());
  // Kept in a variable because both iterators of the insert must come from the same vector; two
  // calls of Tail() would give two.
  const std::vector<Row> tail = Tail();
  rows.insert(rows.end(), tail.begin(), tail.end());
  return rows;
}

// 15 rows of the head, these 13 and 18 of the tail make 46. Aiming and rope work run in Game (1),
// the pull and the percentage in Destruction (5), and the closing transition in state 6.
const std::vector<Row> NormalRows = Table(
    {R<CameraPermitSystem>(Physics), R<CameraInitializeSystem>(Physics), R<CameraMovementSystem>(Physics),
     R<RopeInitializeSystem>({1}), R<RopeMovementSystem>({1}), R<RopeDetectionSystem>({1}),
     R<RopeReloadSystem>({1}), R<DestructionPermitSystem>({1}), R<ShooterMovementSystem>({5}),
     R<RopePullSystem>({5}), R<DestructionPercentageCalculatorSystem>({5}), R<LevelEndPermitSystem>({5}),
     R<LevelEndTransitionSystem>({6})});

// 15 + 11 + 18 make 44. All eleven middle rows run in Game (1): the percentage calculator, which a
// normal level runs in state 5, moves there too, while the three plain rope systems keep the state
// they have in the normal table.
const std::vector<Row> CaptureRows = Table(
    {R<cpiScripts::CpiCameraMovementSystem>({1}), R<cpiScripts::CpiRopeReloadSystem>({1}),
     R<RopeInitializeSystem>({1}), R<RopeMovementSystem>({1}), R<cpiScripts::CpiRopeDetectionSystem>({1}),
     R<cpiScripts::CpiDetectionFixSystem>({1}), R<RopeReloadSystem>({1}),
     R<cpiScripts::CpiRopePullCheck>({1}), R<cpiScripts::CpiRopePullSystem>({1}),
     R<DestructionPercentageCalculatorSystem>({1}), R<cpiScripts::CpiLevelEnd>({1})});

/// Records the shared objects injected into it.
class ProbeSystem : public System {
 public:
  // The pointers start as null, so an object that was not injected shows up in the tests' null
  // checks.
  UpgradeSettings* upgradeSettings = nullptr;
  LevelSettings* levelSettings = nullptr;
  PrefabReferences* prefabReferences = nullptr;
  Temp* temp = nullptr;
  LevelState* levelState = nullptr;
  // Injection reaches the pointers through this visit, so a new shared object needs both a field
  // and a line here.
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("upgradeSettings", upgradeSettings);
    v("levelSettings", levelSettings);
    v("prefabReferences", prefabReferences);
    v("temp", temp);
    v("levelState", levelState);
  }
};

/// The game's level host with a probe system after the table.
class ProbeLevelController : public LevelController {
 public:
  ProbeLevelController() = default;
  ProbeLevelController(const ProbeLevelController&) = default;
  ProbeSystem* probe = nullptr;

 protected:
  void AddSystems() override {
    // The table is built first so that the probe comes after it and no row changes its index. The
    // manager owns the probe; the pointer kept here is good only as long as the manager holds the
    // system.
    LevelController::AddSystems();
    probe = &manager->AddSystem(std::make_unique<ProbeSystem>());
  }
};

class LevelControllerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Registered after the base SetUp, which resets the process state. The name must be the one
    // WriteProbed puts into the scene.
    plat::ComponentRegistry::add<ProbeLevelController>("ProbeLevelController");
  }

  // Needs a loaded level, as the result is not checked for null. The search is by base class, so
  // it finds the probing host as well.
  static LevelController& Host() { return *plat::findObjectOfType<LevelController>(); }

  /// The fixture level under a new name with the probing host, after `change`.
  void WriteProbed(const std::string& name, const std::function<void(plat::Json&)>& change = {}) const {
    WriteLevel(name, [&](plat::Json& scene) {
      // Only the type name changes; the component's other values stay. This happens before
      // `change`, which therefore has to look for the host under its new name.
      ComponentOf(Node(scene, "level"), "LevelController")["type"] = "ProbeLevelController";
      // The default `change` is an empty function, and calling that would throw.
      if (change) change(scene);
    });
  }
  // Only for levels written with WriteProbed: with the plain host the cast throws.
  static ProbeSystem& Probe() { return *dynamic_cast<ProbeLevelController&>(Host()).probe; }

  static void ExpectTable(const std::vector<Row>& rows) {
    const Nuvak::Ecs::SystemManager& manager = *Host().manager;
    // Stops on a different size, because the loop below indexes both lists with the same i.
    ASSERT_EQ(manager.systems.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(std::type_index(typeid(*manager.systems[i])), rows[i].type) << "row " << i + 1;
    // Each state's group holds exactly the rows that name it, in table order.
    for (int state = 0; state < static_cast<int>(manager.stateSystemGroups.size()); ++state) {
      // The expected group is the table filtered by one state. For state 3 it holds every row
      // marked All plus LevelCompleteUISystem, which stands between CreativeSystem and
      // TweenSystem.
      std::vector<std::type_index> expected;
      for (const Row& row : rows)
        if (std::find(row.states.begin(), row.states.end(), state) != row.states.end())
          expected.push_back(row.type);
      std::vector<std::type_index> group;
      for (const System* s : manager.stateSystemGroups[static_cast<std::size_t>(state)])
        group.emplace_back(typeid(*s));
      // Comparing whole vectors also catches a system that is in the group twice or in the wrong
      // order.
      EXPECT_EQ(group, expected) << "state " << state;
    }
  }
};

TEST_F(LevelControllerTest, TheStatesAndTheirSets) {
  // Fixes the number behind each state name, on which every row of the tables above depends.
  EXPECT_EQ((std::vector<int>{States::Start, States::Game, States::Paused, States::LevelCompleted,
                              States::LevelFailed, States::Destruction, States::LevelEndTransition}),
            All);
  EXPECT_EQ(std::vector<int>(States::PhysicsState), Physics);
  EXPECT_EQ(std::vector<int>(States::InputState), Input);
  EXPECT_EQ(std::vector<int>(States::All), All);
}

TEST_F(LevelControllerTest, ALevelRegistersTheFortySixSystemsInOrderWithTheirStates) {
  Load("Level01");
  // Checks the expectation itself, so a row lost from Head, Tail or the middle is reported as such
  // before the level is compared.
  ASSERT_EQ(NormalRows.size(), 46u);
  ExpectTable(NormalRows);
}

TEST_F(LevelControllerTest, ACaptureModeLevelSwapsInItsElevenSystems) {
  WriteLevel("Capture", [](plat::Json& scene) {
    // The flag is set in the scene's JSON because the host picks its rows while the level loads.
    // The plain host is used, as a probe would add a 45th system.
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["cpiMode"] = true;
  });
  Load("Capture");
  ASSERT_EQ(CaptureRows.size(), 44u);
  ExpectTable(CaptureRows);
}

TEST_F(LevelControllerTest, TheSharedObjectsAreInjectedAndTheLevelStartsInStart) {
  // A returning player: the level waits in Start for its start screen (on the
  // very first level start the start screen moves it to Game at once).
  plat::Prefs::setInt("popup_first_launch", 1);
  WriteProbed("Probed");
  Load("Probed");
  const LevelController& host = Host();
  std::vector<std::string> injected;
  // Names are collected in the order of injection, and the comparison below covers that order too.
  for (const auto& injection : host.manager->injections) injected.push_back(injection.typeName);
  EXPECT_EQ(injected, (std::vector<std::string>{"UpgradeSettings", "LevelSettings", "PrefabReferences",
                                                "Temp", "LevelState"}));
  const ProbeSystem& probe = Probe();
  EXPECT_EQ(probe.levelSettings, &plat::findObjectOfType<LevelSettingsMono>()->levelSettings) << "not a copy";
  EXPECT_EQ(probe.prefabReferences, host.prefabReferences.get());
  ASSERT_NE(probe.temp, nullptr);
  EXPECT_EQ(probe.temp->colliderBuffer.size(), 64u);
  EXPECT_EQ(probe.temp->raycastHitBuffer.size(), 64u);
  ASSERT_NE(probe.levelState, nullptr);
  EXPECT_EQ(probe.levelState->nCollectedCurrency, 0);
  EXPECT_EQ(host.manager->State, States::Start);
  frames(2);
  EXPECT_EQ(host.manager->State, States::Start);
}

TEST_F(LevelControllerTest, RemoteUpgradeTablesWinOverTheScenesAndTheDefaultsFillMissingObjects) {
  // The remote hook values {5, 6} differ from the scene's {2, 3, 4}, so hookValues alone tells
  // which source was used.
  const plat::Json remote = {{"hookValues", {5, 6}}, {"hookCosts", {10}},      {"incomeValues", {1, 2}},
                             {"incomeCosts", {10}},  {"radiusValues", {3, 4}}, {"radiusCosts", {10}}};
  struct Case {
    const char* what;
    bool remote;
    bool sceneTables;
    bool sceneSettings;
    std::vector<std::int32_t> hookValues;
  };
  // The cases switch three sources on and off: the remote file, the scene's "upgrades" node and
  // its "settings" node. The third shows that remote tables need no node in the scene, the fourth
  // that the systems still get objects when there is no source at all.
  const Case cases[] = {
      {"the scene's tables", false, true, true, {2, 3, 4}},
      {"remote tables win", true, true, true, {5, 6}},
      {"remote tables without the scene's", true, false, true, {5, 6}},
      {"neither: empty tables, default settings", false, false, false, {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the file of the case before, which would otherwise give remote tables to a case that
    // wants none. Removing a file that does not exist is no error.
    std::filesystem::remove(data.path() / "remote_config.json");
    if (c.remote) WriteRemoteConfig({{"upgrade_prices", remote}});
    plat::Sdk::resetForTests();  // the stand-in reads the configuration once
    // Each case gets a scene file of its own, Variant0 to Variant3.
    const std::string name = "Variant" + std::to_string(n++);
    WriteProbed(name, [&](plat::Json& scene) {
      // The nodes to keep are gathered in a new array, since erasing from the one being walked
      // would upset the loop. Only top-level nodes are looked at, and one without an id is kept.
      plat::Json kept = plat::Json::array();
      for (const plat::Json& node : scene) {
        const std::string id = node.value("id", "");
        if ((id == "upgrades" && !c.sceneTables) || (id == "settings" && !c.sceneSettings)) continue;
        kept.push_back(node);
      }
      // Replaces the whole scene through the reference, so WriteLevel saves the reduced one.
      scene = kept;
    });
    Load(name);
    const ProbeSystem& probe = Probe();
    ASSERT_NE(probe.upgradeSettings, nullptr);
    EXPECT_EQ(probe.upgradeSettings->hookValues, c.hookValues);
    ASSERT_NE(probe.levelSettings, nullptr);
    // The default settings have the same 1 and 75 as the fixture, so these two checks also hold
    // for the case without the settings node.
    EXPECT_EQ(probe.levelSettings->levelBonus, 1);
    EXPECT_EQ(probe.levelSettings->completePercentage, 75);
    // 46 rows and the probe: neither remote tables nor missing nodes may change which systems are
    // added.
    EXPECT_EQ(Host().manager->systems.size(), 47u) << "the normal table and the probe";
  }
}

TEST_F(LevelControllerTest, OnlyOneUnflaggedEventSystemSurvivesTheWake) {
  struct Case {
    const char* what;
    int kept;  // event systems surviving from an earlier scene
    plat::HideFlags keptFlags;
    std::vector<std::string> survivors;  // the scene brings one more
  };
  // The second and third cases differ only in the flags and end the opposite way: without flags
  // the kept system goes and the scene's stays, with DontSave the kept one stays and the scene's
  // goes.
  const Case cases[] = {
      {"a single one is never touched", 0, plat::HideFlags::None, {"SceneEvents"}},
      {"the first met of two goes", 1, plat::HideFlags::None, {"SceneEvents"}},
      {"one carrying the whole mask stays", 1, plat::HideFlags::DontSave, {"KeptEvents0"}},
      {"of three, two go", 2, plat::HideFlags::None, {"SceneEvents"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Unloading spares objects marked to outlive a scene, so those left by the case before are
    // destroyed one by one below. Otherwise they would count as extra event systems in this case.
    plat::SceneRegistry::unloadAllExceptKept();
    for (auto* kept : plat::findObjectsOfType<plat::UiEventSystem>(true))
      plat::destroyImmediate(&kept->gameObject());
    for (int i = 0; i < c.kept; ++i) {
      auto& events =
          plat::testkit::SceneBuilder("KeptEvents" + std::to_string(i)).add<plat::UiEventSystem>().build();
      events.getComponent<plat::UiEventSystem>()->setHideFlags(c.keptFlags);
      // Without this the object would go with the scene change and never meet the event system of
      // the new level.
      plat::dontDestroyOnLoad(events);
    }
    const std::string name = "Events" + std::to_string(n++);
    WriteLevel(name, [&](plat::Json& scene) {
      // Ahead of the level host, which wakes in file order after it.
      const plat::Json events = {{"name", "SceneEvents"}, {"components", {{{"type", "UiEventSystem"}}}}};
      scene.insert(scene.begin(), events);
    });
    Load(name);
    // A frame passes before counting, so that removals which only take effect at its end are
    // included.
    frames(1);
    std::vector<std::string> survivors;
    for (auto* events : plat::findObjectsOfType<plat::UiEventSystem>())
      survivors.push_back(events->gameObject().name());
    // Checks who survives, not just how many. With two kept and no flags, KeptEvents0 and
    // KeptEvents1 both go and SceneEvents is the one name left.
    EXPECT_EQ(survivors, c.survivors);
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
