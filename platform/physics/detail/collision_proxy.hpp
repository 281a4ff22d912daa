#pragma once
// What one Bullet collision object stands for: the colliders it carries (the
// children of a body's compound in order, or a single collider), the body it
// moves with, and what decides its pairs. Reached through the collision
// object's user pointer.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

#include "platform/physics/collision_filter.hpp"
#include "platform/physics/collision_matrix.hpp"

namespace plat::detail {

struct BodyRecord;
struct ColliderRecord;

struct CollisionProxy {
  /// The body it moves with: its own compound or one of its trigger colliders. Null when static.
  BodyRecord* body = nullptr;
  /// The body is set and not kinematic.
  bool dynamic = false;
  bool trigger = false;
  int layer = 0;
  CollisionFilter filter{CollisionFilter::staticGroup, ~0u};
  std::vector<ColliderRecord*> parts;

  /// The collider of a compound child (Bullet's child index), or the single collider.
  ColliderRecord* part(int childIndex) const {
    if (parts.size() == 1) return parts.front();
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return nullptr;
    return parts[childIndex];
  }

  /// Whether the two may form a contact pair at all. Pairs without a body never do; pairs
  /// without a trigger need a dynamic body (nothing else would come of them); a body never
  /// meets its own colliders.
  static bool pairWanted(const CollisionProxy& a, const CollisionProxy& b, const CollisionMatrix& matrix) {
    if (a.body == nullptr && b.body == nullptr) return false;
    if (a.body == b.body) return false;
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    return matrix.collides(a.layer, b.layer) && CollisionFilter::meet(a.filter, b.filter);
  }
};

inline CollisionProxy* proxyOf(const btCollisionObject* object) {
  return static_cast<CollisionProxy*>(object->getUserPointer());
}

}  // namespace plat::detail
