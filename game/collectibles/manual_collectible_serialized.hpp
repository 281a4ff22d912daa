#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/collectibles/manual_collectible_comp.hpp"

namespace TheGame::Scripts {

/// A coin that flies to its target as soon as its entity exists.
class ManualCollectibleSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<ManualCollectibleComp> {
 public:
  ManualCollectibleSerialized() = default;
  ManualCollectibleSerialized(const ManualCollectibleSerialized&) = default;
};

}  // namespace TheGame::Scripts
