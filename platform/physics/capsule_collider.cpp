/*
 * Holds a capsule's local measurements and turns them into a world-size shape on request. Setters
 * store the value, then call shapeChanged; a refused direction does neither.
 */
#include "platform/physics/capsule_collider.hpp"

#include <algorithm>
#include <cmath>

#include "base/log.hpp"

namespace plat {

void CapsuleCollider::setCenter(Vector3 center) {
  center_ = center;
  shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
  if (direction < 0 || direction > 2) {
    base::Log::error("CapsuleCollider on " + gameObject().name() + ": direction must be 0, 1 or 2");
    return;
  }
  direction_ = direction;
  shapeChanged();
}

ShapeSpec CapsuleCollider::shapeSpec(Vector3 scale) const {
  const float s[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
  // fields() exposes direction_ without the setter's check, so it is clamped before indexing s.
  const int d = std::clamp(direction_, 0, 2);
  // The radius follows the larger of the two axes across the capsule.
  const float across = std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
  const float radius = std::abs(radius_) * across;
  // Radius 0.5, height 2, direction 1 and scale (2, 3, 1) give radius 1 and height 6.
  const float height = std::max(std::abs(height_) * s[d], 2.0f * radius);
  return ShapeSpec::capsule(radius, height, d);
}

}  // namespace plat
