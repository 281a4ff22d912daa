#pragma once
// The spring of a hinge: torque towards targetPosition (degrees) with the given
// stiffness (spring, per radian) and damping (damper, per radian per second).

namespace plat {

struct JointSpring {
  float spring = 0.0f;
  float damper = 0.0f;
  float targetPosition = 0.0f;

  template <class V>
  void fields(V& v) {
    v("spring", spring);
    v("damper", damper);
    v("targetPosition", targetPosition);
  }
};

}  // namespace plat
