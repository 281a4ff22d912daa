#pragma once
// A rigid body: gathers the colliders of its object and of its children (those
// without a body of their own) into one compound and moves the object.
//
// Pose: a dynamic body's pose is written to its transform after each step;
// moving the transform teleports the body (keeping its velocity) at the next
// step or query; a kinematic body follows its transform and pushes dynamic
// bodies with the velocity of that motion. The body's frame is the object's
// transform (its centre of mass is the object's origin).
//
// Drag slows the velocity by the factor max(0, 1 - drag x dt) at each step, and
// angular drag the angular velocity likewise.

#include "platform/core/component.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/collision_filter.hpp"
#include "platform/physics/force_mode.hpp"

namespace plat {

namespace detail {
struct BodyRecord;
}  // namespace detail

class PhysicsScene;

class Rigidbody : public Component {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  /// A mass at or below 0 (or not finite) is logged and ignored.
  void setMass(float mass);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool useGravity);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  float drag() const { return drag_; }
  /// Negative values are logged and ignored (also for angular drag).
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);

  Vector3 velocity() const;
  void setVelocity(Vector3 velocity);
  /// Radians per second about each world axis.
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 velocity);

  /// The body's pose: its transform's world position and rotation.
  Vector3 position() const;
  Quaternion rotation() const;
  /// Teleport: moves the object at once; a kinematic body gets no velocity from it.
  void setPosition(Vector3 position);
  void setRotation(Quaternion rotation);
  /// Moves the object; a kinematic body pushes what it meets on the way at the next step.
  void movePosition(Vector3 position);
  void moveRotation(Quaternion rotation);

  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// The force applied at a world point: it also turns the body.
  void addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  void sleep();
  void wakeUp();
  bool isSleeping() const;

  /// Group and mask checked on top of the layer matrix, for this body and its colliders.
  CollisionFilter collisionFilter() const { return filter_; }
  void setCollisionFilter(CollisionFilter filter);

  template <class V>
  void fields(V& v) {
    v("mass", mass_);
    v("drag", drag_);
    v("angularDrag", angularDrag_);
    v("useGravity", useGravity_);
    v("isKinematic", isKinematic_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsScene;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  CollisionFilter filter_;
  // The physics state, kept by the physics scene for the body's life.
  detail::BodyRecord* record_;
};

}  // namespace plat
