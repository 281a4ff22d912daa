/*
 * Ties scene objects to entities, unties them while keeping the object, and resolves authoring
 * references to entity handles. The EntityOf overloads serve the NuvToEntities template in the
 * header; they answer a missing link with Entity::Null and a log line, so the resulting list keeps
 * one slot per input.
 */
#include "bridge/extensions/game_object_entity_extensions.hpp"

#include "base/log.hpp"
#include "bridge/components/transform_comp.hpp"
#include "platform/core/destroy.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::GameObjectEntityExtensions {

using Nuvak::Ecs::Entity;

Entity BindToEntity(plat::GameObject& gameObject, Nuvak::Ecs::World& world) {
  return GameObjectEntity::BindGameObjectToEntity(world, gameObject);
}

void Unbind(Entity entity) {
  TransformComp& transformComp = entity.GetComponent<TransformComp>();
  plat::destroy(transformComp.gameObjectEntity.get());
  // Cleared first, so the release hook leaves the object alone.
  transformComp.gameObjectEntity = nullptr;
  // Has to come last: transformComp refers to a component of this very entity and must not be used
  // once the entity is gone.
  entity.Destroy();
}

namespace Detail {

Entity EntityOf(const GameObjectEntity* gameObjectEntity) {
  if (gameObjectEntity == nullptr) {
    base::Log::error("GameObjectEntityExtensions.NuvToEntities: a GameObjectEntity is missing");
    return Entity::Null;
  }
  return gameObjectEntity->entity;
}

Entity EntityOf(const SerializedComponent<>* authored) {
  if (authored == nullptr) {
    base::Log::error("GameObjectEntityExtensions.NuvToEntities: an authoring component is missing");
    return Entity::Null;
  }
  // Looked up on the authoring component's own object, so an object that was not given a
  // GameObjectEntity is logged by name, apart from the case of a missing component.
  const GameObjectEntity* gameObjectEntity = authored->getComponent<GameObjectEntity>();
  if (gameObjectEntity == nullptr) {
    base::Log::error("GameObjectEntityExtensions.NuvToEntities: " + authored->gameObject().toString() +
                     " has no GameObjectEntity");
    return Entity::Null;
  }
  return gameObjectEntity->entity;
}

}  // namespace Detail

}  // namespace Nuvak::NuvakEcsYondraIntegration::GameObjectEntityExtensions
