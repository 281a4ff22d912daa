/*
 * Finds the card's panel through the transform hierarchy, so a card must be a direct child of the
 * panel's object.
 */
#include "game/upgrades/upgrade_card_serialized.hpp"

#include "base/log.hpp"
#include "bridge/authoring/game_object_entity.hpp"

namespace TheGame::Scripts {

std::any UpgradeCardSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
  const plat::Transform* parent = transform().parent();
  const auto* panel = parent != nullptr ? parent->gameObject().getComponent<GameObjectEntity>() : nullptr;
  if (panel == nullptr)
    base::Log::error("UpgradeCardSerialized on " + gameObject().name() + ": its parent is no entity");
  // A card without a panel is still set up, with the null entity in place of its panel.
  component.panelEntity = panel != nullptr ? panel->entity : Nuvak::Ecs::Entity::Null;
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts
