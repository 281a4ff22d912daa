/*
 * Moves in a straight line between two positions fixed at construction, without reading the
 * transform.
 */
#pragma once

#include "bridge/tween/i_position_tween.hpp"
#include "foundation/easing/interpolations.hpp"

namespace Nuvak::Tween {

/// startPos + (endPos - startPos) x ease(t), not clamped.
class PositionTween : public IPositionTween {
 public:
  PositionTween(plat::Vector3 startPos, plat::Vector3 endPos, Easing::EasingFunction easingFunction)
      : startPos(startPos), endPos(endPos), easingFunction(std::move(easingFunction)) {}
  // From x = 2 to 6, an eased value of 0.5 gives 4, and an overshoot of 1.1 gives 6.4.
  plat::Vector3 Update(float nTime) override {
    return Interpolations::Interpolate(startPos, endPos, nTime, easingFunction);
  }

  plat::Vector3 startPos;
  plat::Vector3 endPos;
  Easing::EasingFunction easingFunction;
};

}  // namespace Nuvak::Tween
