/*
 * Sets up a level around the controller entity: first the building, then camera, shooter list,
 * percentage bar, upgrade values and finally the hooks. Results go into ControllerComp, the shared
 * LevelSettings and the static UpgradesData. The order matters, because creating hooks needs the
 * hook count from ApplyUpgrades, and the capture-mode step reads the ropes that SetUpShooter
 * stored. A building that fails ends the set-up before the other steps start.
 */
#include "game/controller/controller_initialize_system.hpp"

#include <exception>
#include <string>

#include "base/log.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "bridge/extensions/game_object_entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/building/building_creator_mono.hpp"
#include "game/capture/cpi_cam_comp.hpp"
#include "game/capture/hook_activator.hpp"
#include "game/game_exception.hpp"
#include "game/level_end_panels/percentage_comp.hpp"
#include "game/shooter/hook_layout.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "game/upgrades/upgrade_table.hpp"
#include "game/upgrades/upgrades_data.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/render/camera.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

namespace {

constexpr int FirstCameraStop = 3;

// The table entry of a saved level; a level past the table is logged and clamped.
template <class T>
T SavedLevelValue(const std::vector<T>& table, int level, const char* upgrade) {
  // A level is used directly as an index: with a table of 5 entries, levels 0 to 4 pass and 5 is
  // reported. The check just logs; the lookup below still receives the level unchanged.
  if (level < 0 || level >= static_cast<int>(table.size()))
    base::Log::warning(std::string("ControllerInitializeSystem: the saved ") + upgrade + " level " +
                       std::to_string(level) + " has no entry in its table of " +
                       std::to_string(table.size()) + "; the nearest entry is used");
  return UpgradeTableEntry(table, level);
}

}  // namespace

void ControllerInitializeSystem::Awake() {
  controllerFilter.ForEach([this](Entity e, ControllerComp& c) { SetUp(e, c); });
}

bool ControllerInitializeSystem::CreateBuilding() {
  // A missing creator is thrown as a GameException so that it takes the same logged skip path as a
  // failure inside the creator itself.
  try {
    auto* creator = plat::findObjectOfType<DesignerScripts::BuildingCreatorMono>();
    if (creator == nullptr) throw GameException("the scene has no BuildingCreatorMono");
    creator->CreateBuilding(levelState->fragments);
    return true;
  } catch (const std::exception& ex) {
    // Logged ahead of the level calls below, so the message names the level that failed.
    base::Log::error(std::string("BuildingCreator Exception - ") + ex.what() + " - Skip Level " +
                     std::to_string(CustomSceneManager::currentLevel));
  }
  levelSettings->skipped = true;
  CustomSceneManager::LevelComplete();
  CustomSceneManager::LoadNextLevel();
  return false;
}

void ControllerInitializeSystem::SetUp(Entity controller, ControllerComp& c) {
  if (!CreateBuilding()) return;

  // The level settings must already hold a spline here, since it is dereferenced at once.
  NuvakPlugins::Spline::BezierSpline& spline = *levelSettings->camSpline;
  spline.ResetCamera();
  plat::Camera* camera = plat::Camera::main();
  // Stays null without a main camera or when that camera has no GameObjectEntity.
  levelSettings->camEntity = camera != nullptr ? camera->getComponent<GameObjectEntity>() : nullptr;
  levelSettings->camWalker = spline.GetStartWalker();
  c.camStopIx = FirstCameraStop;

  // Without a building, or a DemolitionSound on it, baseVolume keeps its default of 0.
  if (levelSettings->building)
    if (auto* sound = levelSettings->building->getComponent<plat::DemolitionSound>())
      c.baseVolume = sound->baseVolume;

  c.shooters =
      Nuvak::NuvakEcsYondraIntegration::GameObjectEntityExtensions::NuvToEntities(levelSettings->shooters);
  // An empty list gives Entity::Null, because front() on an empty vector is undefined.
  c.activeShooter = c.shooters.empty() ? Entity::Null : c.shooters.front();

  PreparePercentageBar(c);

  // The static tables must be filled before ApplyUpgrades looks values up in them. Each maximum
  // level is the entry count, so 5 entries give a maximum of 5 while the last index is 4.
  UpgradesData::hookValues = upgradeSettings->hookValues;
  UpgradesData::hookCosts = upgradeSettings->hookCosts;
  UpgradesData::maxHookLevel = static_cast<std::int32_t>(UpgradesData::hookValues.size());
  UpgradesData::incomeValues = upgradeSettings->incomeValues;
  UpgradesData::incomeCosts = upgradeSettings->incomeCosts;
  UpgradesData::maxIncomeLevel = static_cast<std::int32_t>(UpgradesData::incomeValues.size());
  UpgradesData::radiusValues = upgradeSettings->radiusValues;
  UpgradesData::radiusCosts = upgradeSettings->radiusCosts;
  UpgradesData::maxRadiusLevel = static_cast<std::int32_t>(UpgradesData::radiusValues.size());
  ApplyUpgrades(c);

  // A missing shooter was logged with the entity list above.
  for (const plat::Ref<GameObjectEntity>& shooter : levelSettings->shooters)
    if (shooter) SetUpShooter(controller, c, *shooter);

  if (levelSettings->cpiMode) AddCaptureModeActivators(c);
}

// Needs the bar's entity to carry PercentageComp already.
void ControllerInitializeSystem::PreparePercentageBar(const ControllerComp& c) const {
  auto& bar = c.percentageBar->entity.GetComponent<PercentageComp>();
  bar.levelNo->setText(std::to_string(CustomSceneManager::currentLevel));
  bar.percentageBar->setFillAmount(0.0f);
  plat::RectTransform& marker = *bar.percentageBarIcon->rectTransform();
  // The marker sits at the goal's share of the bar's width and keeps its height: a goal of 70 on a
  // bar 400 wide gives an x of 280.
  const float width = bar.percentageBar->rectTransform()->sizeDelta().x;
  marker.setAnchoredPosition(
      {static_cast<float>(levelSettings->completePercentage) / 100.0f * width, marker.anchoredPosition().y});
}

void ControllerInitializeSystem::ApplyUpgrades(ControllerComp& c) {
  c.hookCount = SavedLevelValue(UpgradesData::hookValues, PlayerData::HookUpgradeLevel(), "hook");
  c.destructionRadius =
      SavedLevelValue(UpgradesData::radiusValues, PlayerData::DestructionRadiusLevel(), "destruction radius");
  c.incomeMultiplier =
      SavedLevelValue(UpgradesData::incomeValues, PlayerData::IncomeMultiplierLevel(), "income multiplier");
}

void ControllerInitializeSystem::SetUpShooter(Entity controller, const ControllerComp& c,
                                              GameObjectEntity& shooter) {
  const Entity s = shooter.entity;
  const plat::Transform& t = shooter.transform();
  const plat::Vector3 p = t.position();

  // The hooks first: their creation adds entities, the references below come after.
  std::vector<Entity> hooks = HookLayout::CreateHooks(*world, *c.ropePrefab, c.hookCount, s);

  auto& sc = s.GetComponent<ShooterComp>();
  sc.controller = controller;
  sc.ropes = std::move(hooks);
  auto& mc = s.GetComponent<ShooterMovementComp>();
  mc.startPos = p;
  // Walking back means going against forward: a shooter at z = 10 facing +z with a distance of 4
  // ends at z = 6.
  mc.endPos = p - t.forward() * c.shooterMoveDistance;
  mc.moveTimer = NuvakLib::Utils::Timer(c.shooterMoveDuration);
  // The movement component gets the same models as ShooterComp, so both act on one character and
  // one gun.
  mc.characterModel = sc.characterModel;
  mc.gunModel = sc.gunModel;
}

void ControllerInitializeSystem::AddCaptureModeActivators(const ControllerComp& c) const {
  // Capture mode needs camEntity, so the scene must have a main camera with a GameObjectEntity.
  levelSettings->camEntity->entity.AddComponent(cpiScripts::CpiCamComp{});
  for (const plat::Ref<GameObjectEntity>& shooter : levelSettings->shooters) {
    if (!shooter) continue;
    const auto& ropes = shooter->entity.GetComponent<ShooterComp>().ropes;
    // Bounded by both counts, so a shooter holding fewer ropes than hookCount is not read past its
    // end.
    for (int i = 0; i < c.hookCount && i < static_cast<int>(ropes.size()); ++i)
      cpiScripts::AddHookActivator(EntityExtensions::GetGameObject(ropes[static_cast<std::size_t>(i)]),
                                   c.destructionRadius);
  }
}

}  // namespace TheGame::Scripts
