/*
 * Hooks the reset of TransformComp so that clearing the component also releases its scene object,
 * to the owning pool or by destruction.
 */
#include "bridge/systems/transform_system.hpp"

#include "bridge/pools/game_object_entity_pool.hpp"
#include "ecs/world.hpp"
#include "platform/core/destroy.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

void TransformSystem::PreAwake() { world->SetCustomReset<TransformComp>(&TransformSystem::CustomReset); }

void TransformSystem::CustomReset(TransformComp& transformComp) {
  if (GameObjectEntity* gameObjectEntity = transformComp.gameObjectEntity.get()) {
    // The owner is a weak reference: a view without a pool, or one whose pool is gone, takes the
    // destroy branch.
    if (std::shared_ptr<GameObjectEntityPool> pool = gameObjectEntity->owner.lock()) {
      // Unlinked before the release, so the pool never receives a view that still names the old
      // entity.
      gameObjectEntity->entity = Nuvak::Ecs::Entity::Null;
      pool->ReleaseView(*gameObjectEntity);
    } else {
      plat::destroy(gameObjectEntity->gameObject());
    }
  }
  transformComp.transform = nullptr;
  transformComp.gameObjectEntity = nullptr;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
