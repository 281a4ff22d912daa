#pragma once
// The physics scene's record of one hinge joint: its Bullet constraint and the
// bodies it was made between. One record per joint for the component's life;
// the scene owns it.

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace plat {
class HingeJoint;
}  // namespace plat

namespace plat::detail {

struct BodyRecord;

struct JointRecord {
  explicit JointRecord(HingeJoint& joint) : joint(joint) {}

  HingeJoint& joint;
  /// Enabled and active: known to the scene and in its lists.
  bool registered = false;
  /// To be made again at the next structure pass.
  bool dirty = true;
  /// Why it holds nothing has been logged since it last changed.
  bool reported = false;
  BodyRecord* builtA = nullptr;
  BodyRecord* builtB = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace plat::detail
