#pragma once
// The pool of one template: views (clones that carry a GameObjectEntity) are
// handed out inactive and taken back when their entity goes, most recently
// released first. Every view is cloned from `prefab`, an inactive copy of the
// template made (and never woken) when the pool is created, so new views start
// inactive too. A pool is owned through std::shared_ptr (PoolManager makes
// them): its views know it through a weak handle.

#include <memory>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class GameObjectEntityPool : public std::enable_shared_from_this<GameObjectEntityPool> {
 public:
  /// Clones the template under the container, inactive, as the pool's prefab.
  GameObjectEntityPool(const plat::GameObject& prefab, plat::Transform& container);

  /// A released view (the last one released that still exists), else a new clone
  /// of the prefab under the container; its owner is this pool. The view is
  /// inactive. Null (logged) when the prefab is gone or has no GameObjectEntity.
  GameObjectEntity* GetView();
  /// Unbinds the view (Entity::Null), deactivates it where it is and keeps it for reuse.
  void ReleaseView(GameObjectEntity& view);

  plat::Ref<plat::GameObject> prefab;
  plat::Ref<plat::Transform> container;
  std::vector<plat::Ref<GameObjectEntity>> availableViews;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
