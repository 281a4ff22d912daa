/*
 * Builds a RotationTween whose end comes from the authored angles alone, whatever rotation the
 * object has when the step begins.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/rotation_tween.hpp"

namespace Nuvak::Tween {

/// A turn to the Euler rotation `targetRotation` (degrees).
class RotateToTD : public TweenDataKind<RotateToTD> {
 public:
  static constexpr std::string_view kName = "RotateToTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 /*currentPos*/, plat::Vector3 /*currentScale*/,
                                   plat::Quaternion currentRot) override {
    // Turning the angles into a quaternion drops whole turns: (0, 450, 0) gives the same end
    // rotation as (0, 90, 0). RotateAxisTD passes its angle on as a number instead.
    return std::make_shared<RotationTween>(currentRot, plat::Quaternion::euler(targetRotation),
                                           CurveOf(easingFunction, kName));
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("targetRotation", targetRotation);
    v("easingFunction", easingFunction);
    CheckEasing(easingFunction, kName);
  }

  plat::Vector3 targetRotation{};
  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

}  // namespace Nuvak::Tween
