#pragma once
// A half-line from an origin along a unit direction.

#include "platform/math/vector3.hpp"

namespace plat {

class Ray {
 public:
  constexpr Ray() = default;
  /// The direction is normalized (a direction of length at most 1e-5 becomes zero).
  Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

  constexpr Vector3 origin() const { return origin_; }
  constexpr Vector3 direction() const { return direction_; }
  constexpr void setOrigin(Vector3 origin) { origin_ = origin; }
  void setDirection(Vector3 direction) { direction_ = direction.normalized(); }

  /// The point distance units along the ray.
  constexpr Vector3 getPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_;
  Vector3 direction_ = Vector3::forward();
};

}  // namespace plat
