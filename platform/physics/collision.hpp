#pragma once
// A collision as one of its two colliders receives it: the other collider, its
// body and object, the contact points, and how the pair moved and was pushed.
// A value: it can be buffered and outlives the step that made it.

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/contact_point.hpp"

namespace plat {

class Collider;
class Rigidbody;

class Collision {
 public:
  /// The other collider.
  Ref<Collider> collider;
  /// The other collider's body (empty for a static collider).
  Ref<Rigidbody> rigidbody;
  Ref<GameObject> gameObject;
  /// Empty for a collision that ended.
  std::vector<ContactPoint> contacts;
  /// The other body's velocity minus this one's as the step began (a static side counts as still).
  Vector3 relativeVelocity;
  /// The impulse the step applied to this side (zero when the collision ended).
  Vector3 impulse;
};

}  // namespace plat
