#pragma once
// The capture-mode arrival (Game, every physics step): a flying hook arrives
// as in the normal anchoring (the sphere cast towards its end point, else
// within 0.1 of it). It then stops (RopeMovementComp goes), plays its effect
// and waits to be joined to a body with CpiDetectionFixComp, which carries the
// tap's hit whatever the sphere cast met.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/level/level_settings.hpp"
#include "game/shooter/rope_movement_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiRopeDetectionSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<RopeMovementComp> movingRopeFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("movingRopeFilter", movingRopeFilter);
    v("levelSettings", levelSettings);
  }

  void FixedUpdate() override;
};

}  // namespace TheGame::Scripts::cpiScripts
