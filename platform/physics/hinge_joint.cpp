/*
 * Keeps a hinge's settings and passes changes on to the physics scene. Setters that accept their
 * value store it before calling changed(), which forwards it only while the record is registered;
 * until then the value waits in the members.
 */
#include "platform/physics/hinge_joint.hpp"

#include "base/log.hpp"
#include "platform/physics/detail/joint_record.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat {

HingeJoint::HingeJoint() : record_(PhysicsScene::instance().makeRecord(*this)) {}

// The copy gets a record of its own instead of other's pointer, since each joint's destructor asks
// the scene to release its record.
HingeJoint::HingeJoint(const HingeJoint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      useSpring_(other.useSpring_),
      spring_(other.spring_),
      enableCollision_(other.enableCollision_),
      record_(PhysicsScene::instance().makeRecord(*this)) {}

HingeJoint::~HingeJoint() { PhysicsScene::instance().releaseRecord(*this); }

void HingeJoint::onEnable() { PhysicsScene::instance().add(*this); }
void HingeJoint::onDisable() { PhysicsScene::instance().remove(*this); }

void HingeJoint::changed() {
  if (record_->registered) PhysicsScene::instance().jointChanged(*this);
}

void HingeJoint::setConnectedBody(Rigidbody* body) {
  connectedBody_ = Ref<Rigidbody>(body);
  changed();
}

void HingeJoint::setAnchor(Vector3 anchor) {
  anchor_ = anchor;
  changed();
}

void HingeJoint::setAxis(Vector3 axis) {
  if (axis.normalized() == Vector3::zero()) {
    base::Log::error("HingeJoint on " + gameObject().name() + ": the axis must not be zero");
    return;
  }
  // Stored as given, not normalized, so users of axis_ can't count on unit length.
  axis_ = axis;
  changed();
}

void HingeJoint::setUseSpring(bool useSpring) {
  useSpring_ = useSpring;
  changed();
}

void HingeJoint::setSpring(JointSpring spring) {
  spring_ = spring;
  changed();
}

void HingeJoint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  changed();
}

}  // namespace plat
