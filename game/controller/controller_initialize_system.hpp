#pragma once
// Builds the level when the systems wake (registered for every state, after
// LevelLoadingSystem has made the scene's entities): the building, the camera
// at the start of the spline, the percentage bar, the upgrade tables and
// values, and each shooter's hooks laid out at its feet with the first one
// mounted on the gun.
//
// A building that cannot be made is logged, the level counts as passed, the
// next one is loaded, LevelSettings::skipped is set and nothing else is set up.
// Saved upgrade levels beyond their table (remote tables shorter than the
// progress) read the table's last entry.

#include <vector>

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"
#include "game/level/level_state.hpp"
#include "shell/remote/upgrade_settings.hpp"

namespace TheGame::Scripts {

class ControllerInitializeSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter;
  LevelSettings* levelSettings = nullptr;
  UpgradeSettings* upgradeSettings = nullptr;
  LevelState* levelState = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("controllerFilter", controllerFilter);
    v("levelSettings", levelSettings);
    v("upgradeSettings", upgradeSettings);
    v("levelState", levelState);
  }

  void Awake() override;

 private:
  void SetUp(Nuvak::Ecs::Entity controller, Controller::Components::ControllerComp& c);
  /// False (logged, the next level loading) when the building could not be made.
  bool CreateBuilding();
  void PreparePercentageBar(const Controller::Components::ControllerComp& c) const;
  static void ApplyUpgrades(Controller::Components::ControllerComp& c);
  /// The shooter's walk-back and its hooks, laid out and mounted.
  void SetUpShooter(Nuvak::Ecs::Entity controller, const Controller::Components::ControllerComp& c,
                    Nuvak::NuvakEcsYondraIntegration::GameObjectEntity& shooter);
  void AddCaptureModeActivators(const Controller::Components::ControllerComp& c) const;
};

}  // namespace TheGame::Scripts
