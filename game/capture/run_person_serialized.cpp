/*
 * Completes an authored runner with the values that are not among its serialized fields: the
 * scene's controller and the run direction.
 */
#include "game/capture/run_person_serialized.hpp"

#include "base/log.hpp"
#include "game/controller/scene_controller.hpp"
#include "platform/core/game_object.hpp"

namespace TheGame::Scripts::cpiScripts {

std::any RunPersonSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  component.controller = SceneControllerEntity("RunPersonSerialized");
  component.moveDir = plat::Vector3::zero();
  if (const plat::Transform* building = component.building.get()) {
    const plat::Vector3 own = transform().position();
    plat::Vector3 from = building->position();
    // Levelling the heights keeps the run horizontal: from a building at (0, 10, 0), a person at
    // (3, 2, 4) runs along (0.6, 0, 0.8).
    from.y = own.y;
    component.moveDir = (own - from).normalized();
  } else {
    base::Log::error("RunPersonSerialized on " + gameObject().name() + ": no building to run from");
  }
  // Must come last, so that the base class hands on the component with these values filled in.
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts::cpiScripts
