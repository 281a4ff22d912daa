#pragma once
// Binding scene objects to entities and undoing it, and entity lists from
// authoring references.

#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::GameObjectEntityExtensions {

/// GameObjectEntity::BindGameObjectToEntity.
Nuvak::Ecs::Entity BindToEntity(plat::GameObject& gameObject, Nuvak::Ecs::World& world);

/// Destroys the entity's GameObjectEntity (only that component) and then the
/// entity, leaving its scene object in the scene. The entity must be alive and
/// carry TransformComp.
void Unbind(Nuvak::Ecs::Entity entity);

namespace Detail {
template <class T>
T* Pointer(T* p) {
  return p;
}
template <class T>
T* Pointer(const plat::Ref<T>& ref) {
  return ref.get();
}
// The entity of a GameObjectEntity, or of the one on an authoring component's object.
Nuvak::Ecs::Entity EntityOf(const GameObjectEntity* gameObjectEntity);
Nuvak::Ecs::Entity EntityOf(const SerializedComponent<>* authored);
}  // namespace Detail

/// The entity of each GameObjectEntity, or of the GameObjectEntity on the object of
/// each authoring component, in order (elements: pointers or Refs). A missing or
/// destroyed one gives Entity::Null and is logged.
template <class Range>
std::vector<Nuvak::Ecs::Entity> NuvToEntities(const Range& gameObjectEntities) {
  std::vector<Nuvak::Ecs::Entity> entities;
  for (const auto& element : gameObjectEntities)
    entities.push_back(Detail::EntityOf(Detail::Pointer(element)));
  return entities;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::GameObjectEntityExtensions
