/*
 * Supplies the 2D collider look-ups by passing each call to the shared templates in detail, which
 * hold the null handling and the range check; the names passed along only label the exception
 * text.
 */
#include "bridge/physics/physics2d_extensions.hpp"

#include "bridge/physics/detail/entity_lookup.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Physics2DExtensions {

using Nuvak::Ecs::Entity;

Entity NuvGetEntity(const plat::Ref<plat::Collider2D>& collider, bool searchParents) {
  return detail::EntityOfCollider(collider, searchParents);
}

std::vector<Entity> NuvGetEntities(std::span<const plat::Ref<plat::Collider2D>> colliders, int length,
                                   bool searchParents) {
  // Sized by colliders, so the range check fails only for a negative length or one past colliders.
  // With 5 colliders and a length of 3, indexes 3 and 4 keep their default value.
  std::vector<Entity> entities(colliders.size());
  detail::FillEntities(colliders, length, std::span<Entity>(entities), searchParents,
                       "Physics2DExtensions.NuvGetEntities");
  return entities;
}

void NuvGetEntitiesNonAlloc(std::span<const plat::Ref<plat::Collider2D>> colliders, int length,
                            std::span<Entity> results, bool searchParents) {
  detail::FillEntities(colliders, length, results, searchParents,
                       "Physics2DExtensions.NuvGetEntitiesNonAlloc");
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Physics2DExtensions
