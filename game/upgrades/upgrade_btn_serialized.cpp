/*
 * Resolves the button's controller, panel and card to entities and stores them in the component
 * before the base class produces the component data from it.
 */
#include "game/upgrades/upgrade_btn_serialized.hpp"

#include "game/controller/scene_controller.hpp"
#include "game/level/linked_entity.hpp"

namespace TheGame::Scripts {

std::any UpgradeBtnSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  component.controller = SceneControllerEntity("UpgradeBtnSerialized");
  component.panelEntity = LinkedEntity(panelGoe);
  component.cardEntity = LinkedEntity(cardGoe);
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts
