#pragma once
// Feedback on the percentage, in every state: while it rises the demolition
// sounds grow louder up to the building's base volume, while it stands still
// they fade, and every frame in which it changed plays one "cut" haptic.
// Nothing runs while the level has no building.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"

namespace TheGame::Scripts {

class DestructionFeedBackSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> feedBackFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("feedBackFilter", feedBackFilter);
    v("levelSettings", levelSettings);
  }

  void Update() override;

  /// Ramps the volume of every playing demolition source (when the building has sounds).
  void ControlSound(const Controller::Components::ControllerComp& c) const;
  void ControlHaptic(const Controller::Components::ControllerComp& c) const;
};

}  // namespace TheGame::Scripts
