#pragma once
// A hinge between this object's rigid body and a connected body (none: the
// world). The bodies keep the anchor point together and turn only about the
// axis; a spring can pull the hinge angle to a target (a target of t degrees
// turns this body by Quaternion::angleAxis(t, axis) relative to the connected
// body or the world from where the joint was made). Anchor and axis are in this
// object's local space and fixed when the joint is made (at the next step or
// query after a change), in the poses the bodies have then.
//
// A joint without a body of its own, or whose connected body was destroyed,
// logs an error and holds nothing until it is given a live body.

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/joint_spring.hpp"

namespace plat {

namespace detail {
struct JointRecord;
}  // namespace detail

class Rigidbody;
class PhysicsScene;

class HingeJoint : public Component {
 public:
  HingeJoint();
  HingeJoint(const HingeJoint& other);
  ~HingeJoint() override;

  const Ref<Rigidbody>& connectedBody() const { return connectedBody_; }
  void setConnectedBody(Rigidbody* body);
  Vector3 anchor() const { return anchor_; }
  void setAnchor(Vector3 anchor);
  Vector3 axis() const { return axis_; }
  /// A zero axis is logged and ignored.
  void setAxis(Vector3 axis);
  bool useSpring() const { return useSpring_; }
  void setUseSpring(bool useSpring);
  JointSpring spring() const { return spring_; }
  void setSpring(JointSpring spring);
  /// Whether the two joined bodies collide with each other (off by default).
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);

  template <class V>
  void fields(V& v) {
    v("connectedBody", connectedBody_);
    v("anchor", anchor_);
    v("axis", axis_);
    v("useSpring", useSpring_);
    v("spring", spring_);
    v("enableCollision", enableCollision_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsScene;
  void changed();

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_ = Vector3::zero();
  Vector3 axis_ = Vector3::right();
  bool useSpring_ = false;
  JointSpring spring_;
  bool enableCollision_ = false;

  // The physics state, kept by the physics scene for the joint's life.
  detail::JointRecord* record_;
};

}  // namespace plat
