/*
 * Builds a RotationTween between the rotation passed in and that rotation turned further by the
 * authored amount.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/rotation_tween.hpp"

namespace Nuvak::Tween {

/// A turn by the Euler rotation `rotationAmount` (degrees), applied before the current rotation.
class RotateTD : public TweenDataKind<RotateTD> {
 public:
  static constexpr std::string_view kName = "RotateTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 /*currentPos*/, plat::Vector3 /*currentScale*/,
                                   plat::Quaternion currentRot) override {
    // The amount multiplies from the left, so it turns about the outer frame's axes; on the right
    // it would turn about the object's own. The end is a plain rotation, so an amount of (0, 360,
    // 0) ends where it starts.
    return std::make_shared<RotationTween>(currentRot, plat::Quaternion::euler(rotationAmount) * currentRot,
                                           CurveOf(easingFunction, kName));
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("rotationAmount", rotationAmount);
    v("easingFunction", easingFunction);
    CheckEasing(easingFunction, kName);
  }

  plat::Vector3 rotationAmount{};
  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

}  // namespace Nuvak::Tween
