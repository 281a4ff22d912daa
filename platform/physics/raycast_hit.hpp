#pragma once
// What a ray or sphere cast met. An empty hit has no collider.

#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  /// From the cast's origin to the hit (for a sphere cast, how far the sphere travelled).
  float distance = 0.0f;
  Ref<Collider> collider;
  /// The collider's body; empty for a static collider.
  Ref<Rigidbody> rigidbody;
  /// The body's transform, else the collider's.
  Ref<Transform> transform;
};

}  // namespace plat
