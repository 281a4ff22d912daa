#pragma once

#include <any>

#include "bridge/authoring/serialized_component.hpp"
#include "game/upgrades/upgrade_card_comp.hpp"

namespace TheGame::Scripts {

/// Authors an upgrade card; its panel is the entity of the card's parent object.
class UpgradeCardSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<UpgradeCardComp> {
 public:
  UpgradeCardSerialized() = default;
  UpgradeCardSerialized(const UpgradeCardSerialized&) = default;

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts
