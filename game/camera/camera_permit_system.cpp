/*
 * Holds a camera move back until the previous shooter's hooks are anchored, then swaps the permit
 * tag for the one CameraInitializeSystem filters on; until then the test is repeated in every
 * Update.
 */
#include "game/camera/camera_permit_system.hpp"

#include <algorithm>

#include "ecs/world.hpp"
#include "game/camera/camera_initialize_tag.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;

void CameraPermitSystem::Update() {
  controllerFilter.ForEach([](Entity controller, ControllerComp& c) {
    const std::vector<Entity>& hooks = c.oldShooter.GetComponent<ShooterComp>().ropes;
    // An empty hook list passes, so a shooter without ropes does not hold the move back.
    if (!std::all_of(hooks.begin(), hooks.end(),
                     [](Entity hook) { return hook.HasComponent<ThrewRopeComp>(); }))
      return;
    controller.RemoveTag<CameraPermitTag>();
    controller.AddTag<CameraInitializeTag>();
  });
}

}  // namespace TheGame::Scripts
