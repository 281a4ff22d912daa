// The level set-up on the fixture level (two shooters, a spline of two curves,
// a building of two walls): building, camera, percentage bar, upgrades, hooks,
// capture mode, and the skip of a level whose building cannot be made.

#include "game/controller/controller_initialize_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/capture/cpi_cam_comp.hpp"
#include "game/controller/controller_serialized.hpp"
#include "game/level/level_controller.hpp"
#include "game/level/level_settings_mono.hpp"
#include "game/level_end_panels/percentage_comp.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/rope_parent_serialized.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "game/upgrades/upgrades_data.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/demolition/demolition_activator.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using plat::Vector3;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

constexpr float Tol = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, Tol) << what;
  EXPECT_NEAR(actual.y, expected.y, Tol) << what;
  EXPECT_NEAR(actual.z, expected.z, Tol) << what;
}

class ControllerInitializeSystemTest : public GameTest {
 protected:
  // Looks the entity up in the scene as it is now, so call it again after a load. A missing name
  // throws and fails the test at once, where a null entity would fail later and less clearly.
  static Entity EntityOf(std::string_view objectName) {
    for (auto* g : plat::findObjectsOfType<GameObjectEntity>())
      if (g->gameObject().name() == objectName) return g->entity;
    throw std::runtime_error("no entity of " + std::string(objectName));
  }
  static Entity Controller() {
    return plat::findObjectOfType<ControllerSerialized>()->getComponent<GameObjectEntity>()->entity;
  }
  static LevelSettings& Settings() { return plat::findObjectOfType<LevelSettingsMono>()->levelSettings; }
  // The controller holds its systems by their base type, so the set-up system is found by a cast,
  // and the first match is returned.
  static ControllerInitializeSystem& SetUpSystem() {
    for (auto& system : plat::findObjectOfType<LevelController>()->manager->systems)
      if (auto* s = dynamic_cast<ControllerInitializeSystem*>(system.get())) return *s;
    throw std::runtime_error("no ControllerInitializeSystem");
  }
};

TEST_F(ControllerInitializeSystemTest, TheLevelIsBuiltAndTheCameraWaitsAtTheSplinesStart) {
  // Set before the load because the set-up copies the number into the bar, where the test expects
  // the text "3".
  CustomSceneManager::currentLevel = 3;
  Load("Level01");
  LevelSettings& settings = Settings();
  ASSERT_FALSE(settings.skipped);
  ASSERT_TRUE(settings.building);
  // The fragments are counted twice, in the level state and as children of the building's object,
  // and both must come to 40.
  EXPECT_EQ(SetUpSystem().levelState->fragments.size(), 40u);
  EXPECT_EQ(settings.building->transform().childCount(), 40);

  plat::Camera* camera = plat::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(settings.camEntity.get(), camera->getComponent<GameObjectEntity>());
  ExpectNear(camera->transform().position(), {-3, 4, -12}, "the camera at point 0");
  // The dot product of two unit vectors is 1 when they point the same way. A tolerance of 0.0001
  // allows the camera to look about 0.8 degrees past (0, 1.5, 0).
  const Vector3 toLookAt = (Vector3{0, 1.5f, 0} - camera->transform().position()).normalized();
  EXPECT_NEAR(Vector3::dot(camera->transform().forward(), toLookAt), 1.0f, Tol);
  // The walker must start where the camera stands, on curve 0 at parameter 0. Otherwise its first
  // move would make the camera jump.
  EXPECT_EQ(settings.camWalker.currentCurveIdx, 0);
  EXPECT_EQ(settings.camWalker.t, 0.0f);
  ExpectNear(settings.camWalker.currentPos, {-3, 4, -12}, "the walker at the start");

  const ControllerComp& c = Controller().GetComponent<ControllerComp>();
  EXPECT_EQ(c.camStopIx, 3);
  EXPECT_FLOAT_EQ(c.baseVolume, 1.0f) << "the building's demolition sound volume";
  const Entity shooter1 = EntityOf("Shooter1");
  const Entity shooter2 = EntityOf("Shooter2");
  // The order matters: shooterIx counts into this list, so index 0 and activeShooter must name the
  // same entity.
  EXPECT_EQ(c.shooters, (std::vector<Entity>{shooter1, shooter2}));
  EXPECT_EQ(c.activeShooter, shooter1);
  EXPECT_EQ(c.shooterIx, 0);
  EXPECT_TRUE(c.tutorialClickPermit);
  EXPECT_FLOAT_EQ(c.coinSoundTimer.Duration(), 0.1f);

  // The bar: the level number, empty, the goal marker at 75 % of its 400 units.
  const PercentageComp& bar = EntityOf("Bar").GetComponent<PercentageComp>();
  EXPECT_EQ(bar.levelNo->text(), "3");
  EXPECT_EQ(bar.percentageBar->fillAmount(), 0.0f);
  EXPECT_EQ(bar.percentageBarIcon->rectTransform()->anchoredPosition(), (plat::Vector2{300, 12}));
  EXPECT_FLOAT_EQ(bar.fillTimer.Duration(), 1.0f);
  EXPECT_FLOAT_EQ(bar.skipButtonTimer.Duration(), 3.0f);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ControllerInitializeSystemTest, SavedUpgradeLevelsReadTheTablesClampedToTheirEnds) {
  struct Case {
    int hookLevel, radiusLevel, incomeLevel;
    int hooks;
    float radius, income;
    bool warned;
  };
  // The fixture's tables: hooks 2, 3, 4; radius 1.5, 2, 2.5; income 1, 1.5, 2.
  const Case cases[] = {
      {0, 0, 0, 2, 1.5f, 1.0f, false},
      {1, 2, 1, 3, 2.5f, 1.5f, false},
      {7, 3, 9, 4, 2.5f, 2.0f, true},
  };
  // A saved level is an index from 0 into its table. In the last row hook level 7 takes the last
  // entry, 4, and radius level 3, one past the last index 2, takes 2.5. The levels are saved
  // before the load because the set-up reads them during it.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hookLevel);
    PlayerData::SetHookUpgradeLevel(k.hookLevel);
    PlayerData::SetDestructionRadiusLevel(k.radiusLevel);
    PlayerData::SetIncomeMultiplierLevel(k.incomeLevel);
    // Cleared per row, so that a warning is counted for the load that caused it.
    log().clear();
    Load("Level01");
    const ControllerComp& c = Controller().GetComponent<ControllerComp>();
    EXPECT_EQ(c.hookCount, k.hooks);
    EXPECT_FLOAT_EQ(c.destructionRadius, k.radius);
    EXPECT_FLOAT_EQ(c.incomeMultiplier, k.income);
    EXPECT_EQ(log().contains("ControllerInitializeSystem: the saved hook level 7 has no entry"), k.warned);
    // These tables are static and outlive a load. After three loads they must still hold three
    // entries, so the set-up has to replace them and not append.
    EXPECT_EQ(UpgradesData::hookValues, (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(UpgradesData::radiusCosts, (std::vector<std::int32_t>{100, 150}));
    // The maximum is the number of entries, one more than the last valid index. A level equal to
    // it, like the radius level 3 above, still has to be clamped.
    EXPECT_EQ(UpgradesData::maxHookLevel, 3);
    EXPECT_EQ(UpgradesData::maxIncomeLevel, 3);
    EXPECT_EQ(UpgradesData::maxRadiusLevel, 3);
    // The count must also reach the shooters: the hooks are really made, one rope entry for each.
    EXPECT_EQ(EntityOf("Shooter1").GetComponent<ShooterComp>().ropes.size(),
              static_cast<std::size_t>(k.hooks));
  }
}

TEST_F(ControllerInitializeSystemTest, EachShooterGetsItsWalkBackAndAHookRowWithTheFirstOnTheGun) {
  // The second shooter faces +x: its backward is -x and its right -z.
  WriteLevel("Turned", [](plat::Json& scene) {
    // Turning one shooter tells its own axes from the world's. The single table entry gives three
    // hooks at level 0, so there are two spare ones and the spacing of the row can be checked.
    Node(scene, "shooter2")["transform"]["euler"] = {0, 90, 0};
    ComponentOf(Node(scene, "upgrades"), "UpgradeSettingsMono")["upgradeSettings"]["hookValues"] = {3};
  });
  Load("Turned");
  const Entity controller = Controller();
  struct Case {
    const char* shooter;
    Vector3 position, backward, right;
  };
  const Case cases[] = {
      {"Shooter1", {-2, 0, -6}, {0, 0, -1}, {1, 0, 0}},
      {"Shooter2", {2, 0, -6}, {-1, 0, 0}, {0, 0, -1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shooter);
    const Entity s = EntityOf(k.shooter);
    const ShooterComp& sc = s.GetComponent<ShooterComp>();
    const ShooterMovementComp& mc = s.GetComponent<ShooterMovementComp>();
    EXPECT_EQ(sc.controller, controller);
    ExpectNear(mc.startPos, k.position, "walk-back start");
    // For Shooter1 the end is (-2, 0, -11). For the turned Shooter2 it is (-3, 0, -6), which a
    // walk along the world's z would miss.
    ExpectNear(mc.endPos, k.position + k.backward * 5.0f, "walk-back end, 5 back");
    EXPECT_FLOAT_EQ(mc.moveTimer.Duration(), 2.0f);
    EXPECT_EQ(mc.characterModel, sc.characterModel);
    EXPECT_EQ(mc.gunModel, sc.gunModel);
    EXPECT_FALSE(sc.characterModel.IsNull());

    ASSERT_EQ(sc.ropes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const Entity hook = sc.ropes[i];
      const auto& rope =
          hook.GetComponent<RopeParentComp>().verletEntity.GetComponent<RopeVerlet::RopeVerletComp>();
      // Spare hooks already have their ropes tied to the shooter's four points, the same ones as
      // the mounted hook's, although they still lie on the ground row.
      EXPECT_EQ(rope.endPointTransform, sc.ropeEndTransform);
      EXPECT_EQ(rope.secondTransform, sc.ropeSecondTrans);
      EXPECT_EQ(rope.thirdTransform, sc.ropeThirdTrans);
      EXPECT_EQ(rope.fourthTransform, sc.ropeFourthTrans);
      EXPECT_EQ(rope.fourthTransform->name(), "Pin4");
      const plat::Transform& t = EntityExtensions::GetTransform(hook);
      // The first hook sits on the gun and has no place in the row; it is checked after the loop.
      if (i == 0) continue;
      EXPECT_EQ(t.parent(), nullptr);
      // The row starts at the shooter and leaves its first place empty. For Shooter1 the spares
      // are at x = 0.25 and 2.5, and for Shooter2 at z = -8.25 and -10.5, all raised by 0.15.
      ExpectNear(t.position(), k.position + k.right * (2.25f * static_cast<float>(i)) + Vector3{0, 0.15f, 0},
                 "spare hook " + std::to_string(i));
      // Compared by angle, since a quaternion and its negative are the same rotation and would
      // differ component by component.
      EXPECT_NEAR(plat::Quaternion::angle(t.rotation(), plat::Quaternion::euler(90, 0, 0)), 0.0f, 0.01f);
    }
    const plat::Transform& mounted = EntityExtensions::GetTransform(sc.ropes[0]);
    EXPECT_EQ(mounted.parent(), sc.ropeEndTransform.get());
    ExpectNear(mounted.localPosition(), {0, 0, 0.5f}, "mounted hook");
    EXPECT_EQ(mounted.localRotation(), plat::Quaternion::identity());
    // Kinematic, so that gravity and contacts do not pull the hook off the gun it is parented to.
    // The spares stay under physics.
    EXPECT_TRUE(mounted.gameObject().getComponent<plat::Rigidbody>()->isKinematic());
    EXPECT_FALSE(EntityExtensions::GetGameObject(sc.ropes[1]).getComponent<plat::Rigidbody>()->isKinematic());
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ControllerInitializeSystemTest, AHookCountOfZeroLaysOutNoHook) {
  WriteLevel("NoHooks", [](plat::Json& scene) {
    // Level 0 reads the first entry, a count of zero. With no hook there is also none to mount on
    // the gun, and the set-up must get through that without an error.
    ComponentOf(Node(scene, "upgrades"), "UpgradeSettingsMono")["upgradeSettings"]["hookValues"] = {0, 1};
  });
  Load("NoHooks");
  EXPECT_TRUE(EntityOf("Shooter1").GetComponent<ShooterComp>().ropes.empty());
  EXPECT_TRUE(plat::findObjectsOfType<RopeParentSerialized>().empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ControllerInitializeSystemTest, AMissingShooterIsLoggedAndTheOthersAreSetUp) {
  WriteLevel("OneShooter", [](plat::Json& scene) {
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["shooters"] = {nullptr,
                                                                                              "#shooter2"};
  });
  Load("OneShooter");
  EXPECT_TRUE(log().contains("NuvToEntities: a GameObjectEntity is missing"));
  const ControllerComp& c = Controller().GetComponent<ControllerComp>();
  // The missing shooter keeps its place as a null entity, so indexes into the list still match the
  // authored order. Code that walks the list has to expect nulls.
  ASSERT_EQ(c.shooters.size(), 2u);
  EXPECT_TRUE(c.shooters[0].IsNull());
  EXPECT_EQ(EntityOf("Shooter2").GetComponent<ShooterComp>().ropes.size(), 2u);
  // Shooter1 is still in the scene but not in the settings' list, and the list decides who gets
  // hooks.
  EXPECT_TRUE(EntityOf("Shooter1").GetComponent<ShooterComp>().ropes.empty());
}

TEST_F(ControllerInitializeSystemTest, CaptureModeGivesTheCameraItsMoveAndEveryHookAnActivator) {
  // Level 1 reads 2.0 from the radius table. The default level would give 1.5, so the activators
  // must take the upgraded radius.
  PlayerData::SetDestructionRadiusLevel(1);
  WriteLevel("Capture", [](plat::Json& scene) {
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["cpiMode"] = true;
  });
  Load("Capture");
  const Entity camera = Settings().camEntity->entity;
  ASSERT_TRUE(camera.HasComponent<cpiScripts::CpiCamComp>());
  const auto& cam = camera.GetComponent<cpiScripts::CpiCamComp>();
  EXPECT_EQ(cam.speed, 0.0f);
  EXPECT_EQ(cam.remainingDistance, 0.0f);
  EXPECT_FALSE(cam.canMove);
  int activators = 0;
  for (const char* name : {"Shooter1", "Shooter2"}) {
    for (const Entity hook : EntityOf(name).GetComponent<ShooterComp>().ropes) {
      auto* a = EntityExtensions::GetGameObject(hook).getComponent<plat::DemolitionActivator>();
      ASSERT_NE(a, nullptr);
      EXPECT_FLOAT_EQ(a->radius, 2.0f) << "the radius of upgrade level 1";
      EXPECT_EQ(a->type, plat::DemolitionActivator::ActivatorType::OnTriggerEnter);
      EXPECT_EQ(a->shape, plat::DemolitionActivator::Shape::Sphere);
      EXPECT_TRUE(a->demolishCluster);
      ++activators;
    }
  }
  // Two shooters with two hooks each. The total matters because the loops above would pass without
  // a single check if the rope lists were empty.
  EXPECT_EQ(activators, 4);
}

TEST_F(ControllerInitializeSystemTest, ALevelWhoseBuildingFailsIsPassedAndTheNextOneLoads) {
  WriteLevel("Broken", [](plat::Json& scene) {
    plat::Json kept = plat::Json::array();
    // Copies all nodes but the building. The default of an empty id lets nodes without an id
    // through instead of throwing.
    for (const plat::Json& node : scene)
      if (node.value("id", "") != "building") kept.push_back(node);
    scene = kept;
  });
  // Gives the broken level a successor: level 1 is "Broken" and level 2 is "Level01", the one the
  // skip must lead to.
  WriteLevelList({"Broken", "Level01"});
  CustomSceneManager::currentLevel = 1;
  Load("Broken");
  EXPECT_TRUE(
      log().contains("BuildingCreator Exception - the scene has no BuildingCreatorMono - Skip Level 1"));
  // This reference belongs to the broken scene, so the checks after the next load fetch the
  // settings again.
  LevelSettings& settings = Settings();
  EXPECT_TRUE(settings.skipped);
  EXPECT_FALSE(settings.building);
  EXPECT_FALSE(settings.camEntity);
  EXPECT_TRUE(EntityOf("Shooter1").GetComponent<ShooterComp>().ropes.empty()) << "nothing else is set up";
  // Still 0, where a finished set-up of the fixture gives 3: the failure stops the set-up before
  // the controller is filled in.
  EXPECT_EQ(Controller().GetComponent<ControllerComp>().camStopIx, 0);

  PlayerData::ResetForTests();  // read back what reached the disk
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 2) << "the skipped level counts as passed";
  EXPECT_EQ(CustomSceneManager::currentLevel, 2);
  // The level number moves on at once, but the next scene becomes active some frames later, so the
  // test runs frames until it is.
  ASSERT_TRUE(runUntil([] { return plat::SceneRegistry::activeSceneName() == "Level01"; }));
  EXPECT_FALSE(Settings().skipped);
  EXPECT_TRUE(Settings().building);
}

}  // namespace
}  // namespace TheGame::Scripts::test
