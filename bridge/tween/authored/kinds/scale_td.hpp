/*
 * Builds a ScaleTween whose end is relative: the authored factors multiply the scale passed in, so
 * steps in a row compound.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/scale_tween.hpp"

namespace Nuvak::Tween {

/// A scale to the current scale multiplied component-wise by `scale`.
class ScaleTD : public TweenDataKind<ScaleTD> {
 public:
  static constexpr std::string_view kName = "ScaleTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 /*currentPos*/, plat::Vector3 currentScale,
                                   plat::Quaternion /*currentRot*/) override {
    // A currentScale of (2, 2, 2) with factors (1.5, 1, 1) ends at (3, 2, 2).
    return std::make_shared<ScaleTween>(currentScale, plat::Vector3::scale(currentScale, scale),
                                        CurveOf(easingFunction, kName));
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("scale", scale);
    v("easingFunction", easingFunction);
    CheckEasing(easingFunction, kName);
  }

  // The neutral value is (1, 1, 1); left at its zero default, the step shrinks the object to
  // nothing.
  plat::Vector3 scale{};
  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

}  // namespace Nuvak::Tween
