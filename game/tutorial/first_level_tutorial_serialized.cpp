/*
 * Completes the authored component with the scene's controller entity and hides both guides, if
 * set, before the base class produces the component data.
 */
#include "game/tutorial/first_level_tutorial_serialized.hpp"

#include "game/controller/scene_controller.hpp"

namespace TheGame::Scripts {

std::any FirstLevelTutorialSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  component.controller = SceneControllerEntity("FirstLevelTutorialSerialized");
  for (const auto& shown : {component.tutorialUIHand, component.tutorialUIHoleContainer})
    if (shown) shown->gameObject().setActive(false);
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts
