#pragma once
// The permit of a camera move (Game, Destruction, LevelEndTransition): while the
// controller carries CameraPermitTag, the hooks of the shooter that fired before
// the active one are watched; once each of them has anchored (ThrewRopeComp)
// the tag gives way to CameraInitializeTag, and the move starts in the same frame.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/camera/camera_permit_tag.hpp"
#include "game/controller/controller_comp.hpp"

namespace TheGame::Scripts {

class CameraPermitSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter =
      Nuvak::Ecs::Filter<Controller::Components::ControllerComp>().Tag<CameraPermitTag>();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("controllerFilter", controllerFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts
