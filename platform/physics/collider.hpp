#pragma once
// The base of the 3D colliders. A collider without a rigid body on its object
// or an ancestor is static; with one, it is part of that body (its solid
// colliders form the body's compound shape). A collider takes part while it is
// enabled and its object is active in the hierarchy.
//
// Shapes follow the transform: its world scale sizes them, and moving the
// transform moves them at the next step or query.

#include <cstdint>
#include <memory>

#include "platform/core/behaviour.hpp"
#include "platform/math/bounds.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/bullet/collider_shape.hpp"
#include "platform/physics/bullet/collision_proxy.hpp"

class btCollisionObject;

namespace plat {

class Rigidbody;
class PhysicsScene;
class ContactReporter;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  /// Switchable at run time: a trigger reports overlaps and pushes nothing.
  void setIsTrigger(bool trigger);

  /// The body this collider belongs to, else null (static).
  Rigidbody* attachedRigidbody() const;
  /// The world box around the shape; empty (zero) while the collider takes no part.
  Bounds bounds() const;

  template <class V>
  void fields(V& v) {
    v("isTrigger", isTrigger_);
  }

 protected:
  Collider() = default;
  Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}

  /// The shape at the given world scale, centred on the shape's own origin; an
  /// empty shape (no collision shape) when the collider's data is unusable.
  virtual bullet::ColliderShape buildShape(Vector3 scale) const = 0;
  /// The shape's origin in the object's local space.
  virtual Vector3 shapeCenter() const { return Vector3::zero(); }
  /// Whether the shape may only be static (a concave mesh).
  virtual bool staticOnly() const { return false; }
  /// Call after changing what buildShape reads.
  void shapeChanged();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsScene;
  friend class ContactReporter;

  bool isTrigger_ = false;

  // Physics state, owned by PhysicsScene while the collider is registered.
  bool registered_ = false;
  Transform* transform_ = nullptr;
  bool shapeDirty_ = true;
  // Its place (own collision object or part of a body) is to be made again; the shape stays.
  bool placeDirty_ = false;
  std::uint64_t serial_ = 0;
  bullet::ColliderShape shape_;
  Vector3 builtScale_;
  Rigidbody* attached_ = nullptr;
  Transform* seenParent_ = nullptr;
  std::uint32_t seenChange_ = 0;
  // The compound child pose when part of a body's compound.
  int childIndex_ = -1;
  Vector3 childPosition_;
  Quaternion childRotation_;
  // Its own collision object when static or a trigger.
  std::unique_ptr<btCollisionObject> object_;
  bullet::CollisionProxy proxy_;
};

}  // namespace plat
