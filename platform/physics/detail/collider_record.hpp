#pragma once
// The physics scene's record of one collider: its Bullet shape, where it takes
// part (its own collision object when static or a trigger, else a child of its
// body's compound) and what the sync last saw of its transform. One record per
// collider for the collider's life; the scene owns it.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/detail/collider_shape.hpp"
#include "platform/physics/detail/collision_proxy.hpp"

namespace plat {
class Collider;
class Transform;
}  // namespace plat

namespace plat::detail {

struct BodyRecord;

struct ColliderRecord {
  explicit ColliderRecord(Collider& collider) : collider(collider) {}

  Collider& collider;
  /// Enabled and active: known to the scene and in its lists.
  bool registered = false;
  Transform* transform = nullptr;
  bool shapeDirty = true;
  // Its place (own collision object or part of a body) is to be made again; the shape stays.
  bool placeDirty = false;
  /// Registration order, for the order of contact calls.
  std::uint64_t serial = 0;
  ColliderShape shape;
  Vector3 builtScale;
  /// The body it belongs to, else null (static).
  BodyRecord* attached = nullptr;
  Transform* seenParent = nullptr;
  std::uint32_t seenChange = 0;
  // The compound child pose when part of a body's compound.
  int childIndex = -1;
  Vector3 childPosition;
  Quaternion childRotation;
  // Its own collision object when static or a trigger.
  std::unique_ptr<btCollisionObject> object;
  CollisionProxy proxy;
};

}  // namespace plat::detail
