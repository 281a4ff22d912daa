#pragma once
// One point of a contact between two colliders, seen from one of them.

#include "platform/core/ref.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class Collider;

struct ContactPoint {
  Vector3 point;
  /// Points away from the other collider, towards this one.
  Vector3 normal;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
  /// Distance between the shapes at the point; negative when they overlap.
  float separation = 0.0f;
};

}  // namespace plat
