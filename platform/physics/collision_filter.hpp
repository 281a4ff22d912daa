#pragma once
// A body's collision group and mask, checked on top of the layer matrix: two
// bodies meet only when each one's group is in the other's mask. Lets a caller
// keep a set of bodies apart from the static world or from each other (for
// instance resting pieces that only certain bodies may touch).

#include <cstdint>

namespace plat {

struct CollisionFilter {
  /// The group of every rigid body until changed.
  static constexpr uint32_t defaultGroup = 1u;
  /// The group of colliders without a rigid body (the static world).
  static constexpr uint32_t staticGroup = 2u;

  uint32_t group = defaultGroup;
  uint32_t mask = ~0u;

  static constexpr bool meet(CollisionFilter a, CollisionFilter b) {
    return (a.group & b.mask) != 0 && (b.group & a.mask) != 0;
  }
  friend constexpr bool operator==(CollisionFilter, CollisionFilter) = default;
};

}  // namespace plat
