/*
 * Builds a ScaleTween to an absolute end scale; the scale passed in is the starting value and does
 * not multiply the target.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/scale_tween.hpp"

namespace Nuvak::Tween {

/// A scale from the current scale to `targetScale`.
class ScaleToTD : public TweenDataKind<ScaleToTD> {
 public:
  static constexpr std::string_view kName = "ScaleToTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 /*currentPos*/, plat::Vector3 currentScale,
                                   plat::Quaternion /*currentRot*/) override {
    // From (2, 2, 2) a targetScale of (1.5, 1, 1) ends at (1.5, 1, 1), where ScaleTD would reach
    // (3, 2, 2).
    return std::make_shared<ScaleTween>(currentScale, targetScale, CurveOf(easingFunction, kName));
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("targetScale", targetScale);
    v("easingFunction", easingFunction);
    CheckEasing(easingFunction, kName);
  }

  plat::Vector3 targetScale{};
  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

}  // namespace Nuvak::Tween
