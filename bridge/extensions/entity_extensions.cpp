/*
 * Reaches from an entity to its transform, game object, parent and children. The lookups all go
 * through GetTransform, which dereferences the TransformComp's reference without testing it, so
 * its preconditions are theirs too.
 */
#include "bridge/extensions/entity_extensions.hpp"

#include "bridge/components/transform_comp.hpp"
#include "ecs/world.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::EntityExtensions {

using Nuvak::Ecs::Entity;

plat::Transform& GetTransform(Entity entity) { return *entity.GetComponent<TransformComp>().transform; }

plat::RectTransform* GetRectTransform(Entity entity) {
  // The pointer form of dynamic_cast gives null for a plain transform instead of throwing.
  return dynamic_cast<plat::RectTransform*>(&GetTransform(entity));
}

plat::GameObject& GetGameObject(Entity entity) { return GetTransform(entity).gameObject(); }

plat::Transform* GetParentTransform(Entity entity) { return GetTransform(entity).parent(); }

plat::GameObject* GetParentGameObject(Entity entity) {
  plat::Transform* parent = GetParentTransform(entity);
  // A root has no parent to ask for its object, so the null is passed on.
  return parent != nullptr ? &parent->gameObject() : nullptr;
}

plat::Transform& GetFirstChildTransform(Entity entity) { return GetTransform(entity).getChild(0); }

plat::GameObject& GetFirstChildGameObject(Entity entity) {
  return GetFirstChildTransform(entity).gameObject();
}

ChildSequence GetChildren(Entity entity) { return ChildSequence(entity); }

}  // namespace Nuvak::NuvakEcsYondraIntegration::EntityExtensions
