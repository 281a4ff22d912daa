#pragma once
// The destruction percentage from the fragments still held in split-off
// clusters: 100 - held / initial × 100, rounded up, in single precision. It
// stays as it is while no cluster holds a fragment, and for good once it is
// 100. The in-game bar eases toward it, red below the level's goal and green
// from the goal on. Nothing runs while the level has no building.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"

namespace TheGame::Scripts {

class DestructionPercentageCalculatorSystem : public Nuvak::Ecs::System {
 public:
  /// Sharpness of the bar's ease toward the percentage.
  static constexpr float BarSharpness = 4.0f;

  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("controllerFilter", controllerFilter);
    v("levelSettings", levelSettings);
  }

  void Update() override;

 private:
  void UpdatePercentage(Controller::Components::ControllerComp& c) const;
  void UpdateBar(const Controller::Components::ControllerComp& c) const;
};

}  // namespace TheGame::Scripts
