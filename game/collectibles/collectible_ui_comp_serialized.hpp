#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/collectibles/collectible_ui_comp.hpp"

namespace TheGame::Scripts {

/// The currency counter; its number and pulse timer are set when the systems wake.
class CollectibleUICompSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CollectibleUIComp> {
 public:
  CollectibleUICompSerialized() = default;
  CollectibleUICompSerialized(const CollectibleUICompSerialized&) = default;
};

}  // namespace TheGame::Scripts
