#pragma once
// The base of the 3D colliders. A collider without a rigid body on its object
// or an ancestor is static; with one, it is part of that body (its solid
// colliders form the body's compound shape). A collider takes part while it is
// enabled and its object is active in the hierarchy.
//
// Shapes follow the transform: its world scale sizes them, and moving the
// transform moves them at the next step or query.

#include "platform/core/behaviour.hpp"
#include "platform/math/bounds.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/shape_spec.hpp"

namespace plat {

namespace detail {
struct ColliderRecord;
}  // namespace detail

class Rigidbody;
class PhysicsScene;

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
  Collider();
  Collider(const Collider& other);

  /// The shape at the given world scale, centred on the shape's own origin; of kind
  /// None when the collider's data is unusable.
  virtual ShapeSpec shapeSpec(Vector3 scale) const = 0;
  /// The shape's origin in the object's local space.
  virtual Vector3 shapeCenter() const { return Vector3::zero(); }
  /// Whether the shape may only be static (a concave mesh).
  virtual bool staticOnly() const { return false; }
  /// Call after changing what shapeSpec reads.
  void shapeChanged();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsScene;

  bool isTrigger_ = false;
  // The physics state, kept by the physics scene for the collider's life.
  detail::ColliderRecord* record_;
};

}  // namespace plat
