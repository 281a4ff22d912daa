/*
 * Binds the shared look-up templates to 3D colliders: one function returns a single entity, one
 * returns a new vector and one writes into the caller's span.
 */
#include "bridge/physics/physics_extensions.hpp"

#include "bridge/physics/detail/entity_lookup.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsExtensions {

using Nuvak::Ecs::Entity;

Entity NuvGetEntity(const plat::Ref<plat::Collider>& collider, bool searchParents) {
  return detail::EntityOfCollider(collider, searchParents);
}

std::vector<Entity> NuvGetEntities(std::span<const plat::Ref<plat::Collider>> colliders, int length,
                                   bool searchParents) {
  // The slots must exist before the fill, because FillEntities assigns by index and never grows
  // its target. A length of 0 thus still gives colliders.size() entries.
  std::vector<Entity> entities(colliders.size());
  detail::FillEntities(colliders, length, std::span<Entity>(entities), searchParents,
                       "PhysicsExtensions.NuvGetEntities");
  return entities;
}

void NuvGetEntitiesNonAlloc(std::span<const plat::Ref<plat::Collider>> colliders, int length,
                            std::span<Entity> results, bool searchParents) {
  detail::FillEntities(colliders, length, results, searchParents, "PhysicsExtensions.NuvGetEntitiesNonAlloc");
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsExtensions
