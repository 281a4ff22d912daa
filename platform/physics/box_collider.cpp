/*
 * Stores a box's centre and size, reports each change through shapeChanged, and derives world half
 * extents on request.
 */
#include "platform/physics/box_collider.hpp"

#include <cmath>

namespace plat {

void BoxCollider::setCenter(Vector3 center) {
  center_ = center;
  shapeChanged();
}

void BoxCollider::setSize(Vector3 size) {
  size_ = size;
  shapeChanged();
}

ShapeSpec BoxCollider::shapeSpec(Vector3 scale) const {
  const Vector3 s = Vector3::scale(size_, scale) * 0.5f;
  // Mirrored scales give negative halves: -1 becomes 1.
  return ShapeSpec::box({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

}  // namespace plat
