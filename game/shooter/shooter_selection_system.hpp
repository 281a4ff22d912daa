#pragma once
// The turn of the shooters (Game): in the first frame after the active shooter
// has fired all its hooks, the next one becomes active, the one before is kept
// as ControllerComp::oldShooter and the controller gets CameraPermitTag, so the
// camera moves on once the old shooter's hooks have all anchored. The last
// shooter stays active.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"

namespace TheGame::Scripts {

class ShooterSelectionSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("controllerFilter", controllerFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts
