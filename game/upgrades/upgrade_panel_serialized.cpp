/*
 * Turns the authored card references into entities and stores them in the component before the
 * base class produces its data.
 */
#include "game/upgrades/upgrade_panel_serialized.hpp"

#include "bridge/extensions/game_object_entity_extensions.hpp"

namespace TheGame::Scripts {

std::any UpgradePanelSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  component.upgrades = Nuvak::NuvakEcsYondraIntegration::GameObjectEntityExtensions::NuvToEntities(upgrades);
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts
