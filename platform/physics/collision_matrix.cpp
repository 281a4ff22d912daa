/*
 * Keeps one 32-bit row per layer, where bit b of row a says whether the two collide.
 */
#include "platform/physics/collision_matrix.hpp"

#include "base/log.hpp"

namespace plat {

namespace {
bool validLayer(int layer) { return layer >= 0 && layer < CollisionMatrix::layerCount; }
}  // namespace

bool CollisionMatrix::collides(int a, int b) const {
  if (!validLayer(a) || !validLayer(b)) return false;
  return (rows_[a] >> b) & 1u;
}

void CollisionMatrix::setCollides(int a, int b, bool collide) {
  if (!validLayer(a) || !validLayer(b)) {
    base::Log::error("Physics: layer numbers must be between 0 and 31");
    return;
  }
  if (collide) {
    // Both rows change together to stay symmetric: layers 3 and 5 use bit 5 of row 3 and bit 3 of
    // row 5.
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

}  // namespace plat
