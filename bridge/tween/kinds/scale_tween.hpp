/*
 * Scales between two sizes fixed at construction; no state changes between updates, so a backward
 * pass can replay it.
 */
#pragma once

#include "bridge/tween/i_scale_tween.hpp"
#include "foundation/easing/interpolations.hpp"

namespace Nuvak::Tween {

/// startScale + (endScale - startScale) x ease(t).
class ScaleTween : public IScaleTween {
 public:
  ScaleTween(plat::Vector3 startScale, plat::Vector3 endScale, Easing::EasingFunction easingFunction)
      : startScale(startScale), endScale(endScale), easingFunction(std::move(easingFunction)) {}
  // From 1 to 3, an eased value of 0.25 gives 1.5.
  plat::Vector3 Update(float nTime) override {
    return Interpolations::Interpolate(startScale, endScale, nTime, easingFunction);
  }

  plat::Vector3 startScale;
  plat::Vector3 endScale;
  Easing::EasingFunction easingFunction;
};

}  // namespace Nuvak::Tween
