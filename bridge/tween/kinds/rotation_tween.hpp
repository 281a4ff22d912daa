/*
 * Turns between two rotations fixed at construction; no state changes between updates, so a
 * backward pass can replay it.
 */
#pragma once

#include "bridge/tween/i_rotation_tween.hpp"
#include "foundation/easing/easing.hpp"

namespace Nuvak::Tween {

/// The unclamped spherical interpolation from startRot to endRot by ease(t).
class RotationTween : public IRotationTween {
 public:
  RotationTween(plat::Quaternion startRot, plat::Quaternion endRot, Easing::EasingFunction easingFunction)
      : startRot(startRot), endRot(endRot), easingFunction(std::move(easingFunction)) {}
  plat::Quaternion Update(float nTime) override {
    // Unclamped, so an easing that overshoots to 1.1 turns a tenth of the arc past endRot before
    // settling.
    return plat::Quaternion::slerpUnclamped(startRot, endRot, easingFunction(nTime));
  }

  plat::Quaternion startRot;
  plat::Quaternion endRot;
  Easing::EasingFunction easingFunction;
};

}  // namespace Nuvak::Tween
