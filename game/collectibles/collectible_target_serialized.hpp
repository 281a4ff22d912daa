#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "ecs/type_manager.hpp"
#include "game/collectibles/collectible_canvas_target_tag.hpp"
#include "game/collectibles/collectible_target_tag.hpp"
#include "platform/ui/rect_transform.hpp"

namespace TheGame::Scripts {

/// A coin target: a UI element (CollectibleCanvasTargetTag) when the object's
/// transform is a UI rectangle, a point in the world (CollectibleTargetTag) otherwise.
class CollectibleTargetSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<CollectibleTargetTag> {
 public:
  CollectibleTargetSerialized() = default;
  CollectibleTargetSerialized(const CollectibleTargetSerialized&) = default;

  int GetTagId() override {
    if (dynamic_cast<const plat::RectTransform*>(&transform()) != nullptr)
      return Nuvak::Ecs::TagIdManager::GetTagId<CollectibleCanvasTargetTag>();
    return Nuvak::Ecs::TagIdManager::GetTagId<CollectibleTargetTag>();
  }
};

}  // namespace TheGame::Scripts
