#pragma once
// The start of the destruction (Game). DestructionPermitTag, added when a
// shooter's hooks have all anchored, is taken off the controller; when every
// shooter has also fired all its hooks (a hook of an earlier shooter may still
// fly), every hook becomes a dynamic body with a solid collider, the level
// switches to Destruction (from the next frame) and the camera moves on to its
// next stop (CameraInitializeTag).

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/destruction_permit_tag.hpp"

namespace TheGame::Scripts {

class DestructionPermitSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter =
      Nuvak::Ecs::Filter<Controller::Components::ControllerComp>().Tag<DestructionPermitTag>();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("controllerFilter", controllerFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts
