#pragma once
// Collider-to-entity look-ups: the entity of the GameObjectEntity on a
// collider's object (or, searching parents, on the nearest of the object and
// its active ancestors); Entity::Null when there is none or the collider is gone.

#include <span>
#include <vector>

#include "ecs/entity.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics2d/collider2d.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Physics2DExtensions {

Nuvak::Ecs::Entity NuvGetEntity(const plat::Ref<plat::Collider2D>& collider, bool searchParents);
/// As long as colliders (not length), of which the first length entries are
/// filled; the rest stay zero handles. A length past the colliders throws BridgeException.
std::vector<Nuvak::Ecs::Entity> NuvGetEntities(std::span<const plat::Ref<plat::Collider2D>> colliders,
                                               int length, bool searchParents);
/// Fills the first length entries of results; a length past either span throws BridgeException.
void NuvGetEntitiesNonAlloc(std::span<const plat::Ref<plat::Collider2D>> colliders, int length,
                            std::span<Nuvak::Ecs::Entity> results, bool searchParents);

}  // namespace Nuvak::NuvakEcsYondraIntegration::Physics2DExtensions
