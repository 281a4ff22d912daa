#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/collectibles/collectible_comp.hpp"

namespace TheGame::Scripts {

/// A coin placed in a level; the object also needs a trigger (TriggerSerialized).
class CollectibleSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CollectibleComp> {
 public:
  CollectibleSerialized() = default;
  CollectibleSerialized(const CollectibleSerialized&) = default;
};

}  // namespace TheGame::Scripts
