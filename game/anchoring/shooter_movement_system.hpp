#pragma once
// The walk-back (Destruction, every frame). While the camera still moves the
// shooters wait. Then each shooter's models are asked for their pull loop
// (the animators' bool "isPull", until both play their pull-loop states), and
// the shooter walks from its start to its end point as its move timer runs.
// Within 0.1 of the end the walk is over: ShooterMovementComp goes and both
// models cross-fade back to their idle states (over 0.1 of the state's length).
// The "isPull" bool stays set.

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/level/level_settings.hpp"
#include "game/shooter/shooter_movement_comp.hpp"

namespace TheGame::Scripts {

class ShooterMovementSystem : public Nuvak::Ecs::System {
 public:
  static constexpr float ArrivalDistance = 0.1f;
  static constexpr float IdleCrossFade = 0.1f;

  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, ShooterMovementComp> shooterFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("shooterFilter", shooterFilter);
    v("levelSettings", levelSettings);
  }

  void Update() override;
};

}  // namespace TheGame::Scripts
