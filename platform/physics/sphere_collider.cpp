/*
 * Stores a sphere's centre and radius, reports each change through shapeChanged, and gives the
 * size in world units when asked.
 */
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

namespace plat {

void SphereCollider::setCenter(Vector3 center) {
  center_ = center;
  shapeChanged();
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

// Absolute values keep mirrored objects valid: radius 0.5 at scale (1, -3, 2) gives 1.5.
ShapeSpec SphereCollider::shapeSpec(Vector3 scale) const {
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return ShapeSpec::sphere(std::abs(radius_) * largest);
}

}  // namespace plat
