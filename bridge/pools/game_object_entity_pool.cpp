/*
 * Recycles clones of one template. The constructor makes an inactive prefab copy, GetView takes a
 * released view or clones that copy, and ReleaseView puts a view on the end of availableViews, the
 * same end that GetView takes from.
 */
#include "bridge/pools/game_object_entity_pool.hpp"

#include "base/log.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/wake_batch.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

GameObjectEntityPool::GameObjectEntityPool(const plat::GameObject& original, plat::Transform& container)
    : container(container) {
  // Deactivated before the batch ends, so the hidden copy never wakes.
  plat::WakeBatch batch;
  plat::GameObject& copy = plat::instantiate(original, &container);
  copy.setActive(false);
  prefab = copy;
}

GameObjectEntity* GameObjectEntityPool::GetView() {
  GameObjectEntity* view = nullptr;
  // With views A, B and a destroyed C in the list, C reads as null and is popped, B is returned
  // and A stays for the next call.
  while (view == nullptr && !availableViews.empty()) {
    // Views destroyed meanwhile (with a parent they were moved under) are dropped.
    view = availableViews.back().get();
    availableViews.pop_back();
  }
  if (view == nullptr) {
    if (!prefab) {
      base::Log::error("GameObjectEntityPool.GetView: the pool's prefab has been destroyed");
      return nullptr;
    }
    plat::GameObject& clone = plat::instantiate(*prefab, container.get());
    view = clone.getComponent<GameObjectEntity>();
    if (view == nullptr) {
      base::Log::error("GameObjectEntityPool.GetView: " + prefab->toString() + " has no GameObjectEntity");
      // Without the component the clone cannot serve as a view and would otherwise remain under
      // the container.
      plat::destroy(clone);
      return nullptr;
    }
  }
  // The handle is empty unless a shared_ptr owns the pool. It is set on reused views as well as
  // new ones.
  view->owner = weak_from_this();
  return view;
}

void GameObjectEntityPool::ReleaseView(GameObjectEntity& view) {
  view.entity = Nuvak::Ecs::Entity::Null;
  view.gameObject().setActive(false);
  availableViews.emplace_back(view);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
