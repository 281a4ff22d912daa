#pragma once

#include "bridge/tween/i_rotation_tween.hpp"
#include "foundation/easing/easing.hpp"

namespace Nuvak::Tween {

/// One swing in the object's own frame: from midRotation towards
/// startRotation, through it to endRotation, and back (weights 0.5, 0, 1, 0.5
/// at t = 0, 0.25, 0.75, 1, eased).
class SwingTween : public IRotationTween {
 public:
  SwingTween(plat::Quaternion startRotation, plat::Quaternion endRotation,
             Easing::EasingFunction easingFunction, plat::Quaternion midRotation)
      : startRotation(startRotation),
        endRotation(endRotation),
        easingFunction(std::move(easingFunction)),
        midRotation(midRotation) {}
  plat::Quaternion Update(float nTime) override;

  plat::Quaternion startRotation;
  plat::Quaternion endRotation;
  Easing::EasingFunction easingFunction;
  plat::Quaternion midRotation;
};

}  // namespace Nuvak::Tween
