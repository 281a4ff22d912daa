/*
 * Maps colliders to the entities bound to their objects, one at a time or over a span. The span
 * version checks its bounds once and then runs the single look-up per index, so both give
 * Entity::Null under the same conditions.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/bridge_exception.hpp"
#include "ecs/entity.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::detail {

// The look-ups of PhysicsExtensions and Physics2DExtensions, for either collider kind.
template <class ColliderT>
Nuvak::Ecs::Entity EntityOfCollider(const plat::Ref<ColliderT>& collider, bool searchParents) {
  const ColliderT* c = collider.get();
  if (c == nullptr) return Nuvak::Ecs::Entity::Null;
  const GameObjectEntity* bound = searchParents ? c->template getComponentInParent<GameObjectEntity>()
                                                : c->template getComponent<GameObjectEntity>();
  return bound != nullptr ? bound->entity : Nuvak::Ecs::Entity::Null;
}

template <class ColliderT>
void FillEntities(std::span<const plat::Ref<ColliderT>> colliders, int length,
                  std::span<Nuvak::Ecs::Entity> results, bool searchParents, const char* operation) {
  // The sign test comes first because a negative int cast to size_t becomes huge. Nothing is
  // written before the throw, so results stays untouched. With 5 colliders and 3 results, a length
  // of 4 passes the first bound and fails the second; a length of 0 passes and writes nothing.
  if (length < 0 || static_cast<std::size_t>(length) > colliders.size() ||
      static_cast<std::size_t>(length) > results.size())
    throw BridgeException(std::string(operation) + ": length " + std::to_string(length) + " is outside the " +
                          std::to_string(colliders.size()) + " colliders or the " +
                          std::to_string(results.size()) + " results");
  for (int i = 0; i < length; ++i) results[i] = EntityOfCollider(colliders[i], searchParents);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::detail
