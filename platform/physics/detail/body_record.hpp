#pragma once
// The physics scene's record of one rigid body: the Bullet body (made with the
// component, so its motion outlasts a spell out of the world), its compound of
// solid colliders, its trigger colliders and the step's bookkeeping. One record
// per body for the component's life; the scene owns it.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/vector3.hpp"
#include "platform/physics/detail/collision_proxy.hpp"

namespace plat {
class Rigidbody;
class Transform;
}  // namespace plat

namespace plat::detail {

struct ColliderRecord;

struct BodyRecord {
  explicit BodyRecord(Rigidbody& body);

  Rigidbody& body;
  std::unique_ptr<btRigidBody> rb;
  /// Null while the body uses its only collider's shape directly.
  std::unique_ptr<btCompoundShape> compound;
  /// Enabled and active: known to the scene and in its lists.
  bool registered = false;
  Transform* transform = nullptr;
  bool inWorld = false;
  bool structureDirty = true;
  /// The next pose sync starts a new motion from the transform's pose.
  bool teleport = false;
  bool awakeBeforeStep = false;
  Vector3 velocityBeforeStep;
  std::uint32_t seenChange = 0;
  std::vector<ColliderRecord*> solids;
  std::vector<ColliderRecord*> triggers;
  CollisionProxy proxy;
};

}  // namespace plat::detail
