#pragma once

#include <memory>
#include <vector>

#include "bridge/tween/i_position_tween.hpp"
#include "foundation/easing/easing.hpp"

/// The cubic Bezier point of the first four points at ease(t). The points may
/// be shared with the caller, who can still move them.
class BezierTween : public Nuvak::Tween::IPositionTween {
 public:
  BezierTween(Nuvak::Tween::Easing::EasingFunction easingFunction,
              std::shared_ptr<std::vector<plat::Vector3>> points)
      : easingFunction(std::move(easingFunction)), points(std::move(points)) {}
  plat::Vector3 Update(float nTime) override;

  Nuvak::Tween::Easing::EasingFunction easingFunction;
  std::shared_ptr<std::vector<plat::Vector3>> points;
};
