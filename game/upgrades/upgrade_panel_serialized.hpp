/*
 * Keeps the panel's cards as object references while authoring, for conversion to entities at
 * set-up.
 */
#pragma once

#include <any>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "game/upgrades/upgrade_panel_comp.hpp"
#include "platform/core/ref.hpp"

namespace TheGame::Scripts {

/// Authors the start screen's upgrade panel; its cards are named by their
/// GameObjectEntity.
class UpgradePanelSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<UpgradePanelComp> {
 public:
  UpgradePanelSerialized() = default;
  UpgradePanelSerialized(const UpgradePanelSerialized&) = default;

  // Shares its name with the component's entity list, which GetComponentData fills from it.
  std::vector<plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>> upgrades;

  template <class V>
  void fields(V& v) {
    // The base's fields are visited first, then the card references this class adds.
    SerializedComponent::fields(v);
    v("upgrades", upgrades);
  }

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts
