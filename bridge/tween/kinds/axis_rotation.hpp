#pragma once

#include "bridge/tween/i_rotation_tween.hpp"
#include "foundation/easing/easing.hpp"

namespace Nuvak::Tween {

/// A turn by ease(t) x angle degrees about axis, applied before startRot (the
/// axis is in the parent's or the world's frame).
class AxisRotation : public IRotationTween {
 public:
  AxisRotation(plat::Quaternion startRot, plat::Vector3 axis, float angle,
               Easing::EasingFunction easingFunction)
      : startRot(startRot), axis(axis), angle(angle), easingFunction(std::move(easingFunction)) {}
  plat::Quaternion Update(float nTime) override {
    return plat::Quaternion::angleAxis(easingFunction(nTime) * angle, axis) * startRot;
  }

  plat::Quaternion startRot;
  plat::Vector3 axis;
  float angle;
  Easing::EasingFunction easingFunction;
};

}  // namespace Nuvak::Tween
