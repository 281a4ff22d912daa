#pragma once
// The start of a camera move (Game, Destruction, LevelEndTransition): for the
// controller with CameraInitializeTag, the camera entity gets CameraMovementComp
// to walk, from wherever the level's camera walker stands, the in-curve distance
// of the spline's sample at or before control point camStopIx (so each stop
// falls short of its joint by less than one sample spacing more than the one
// before). A move that still runs is replaced. camStopIx then steps on by 3;
// at the last control point it stays, and every shooter's models cross-fade
// to their turn states (over 0.1 of the state's length).

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/camera/camera_initialize_tag.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"

namespace TheGame::Scripts {

class CameraInitializeSystem : public Nuvak::Ecs::System {
 public:
  static constexpr int StopSpacing = 3;
  static constexpr float TurnCrossFade = 0.1f;

  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter =
      Nuvak::Ecs::Filter<Controller::Components::ControllerComp>().Tag<CameraInitializeTag>();
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("controllerFilter", controllerFilter);
    v("levelSettings", levelSettings);
  }

  void Update() override;
};

}  // namespace TheGame::Scripts
