/*
 * Builds a SwingTween from an authored rotation, its inverse and the rest rotation passed in.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/swing_tween.hpp"

namespace Nuvak::Tween {

/// A swing by the Euler rotation `amount` (degrees), as TweenFactory::Swing.
class SwingTD : public TweenDataKind<SwingTD> {
 public:
  static constexpr std::string_view kName = "SwingTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 /*currentPos*/, plat::Vector3 /*currentScale*/,
                                   plat::Quaternion currentRot) override {
    // The opposite side is taken as a true inverse, since negating the three Euler angles does not
    // in general undo a turn about several axes.
    const plat::Quaternion q = plat::Quaternion::euler(amount);
    return std::make_shared<SwingTween>(q, plat::Quaternion::inverse(q), CurveOf(easingFunction, kName),
                                        currentRot);
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("amount", amount);
    v("easingFunction", easingFunction);
    CheckEasing(easingFunction, kName);
  }

  plat::Vector3 amount{};
  // Unlike the other eased kinds this starts from a smooth curve; a value that names no curve
  // still falls back to Linear.
  Easing::EaseEnum easingFunction = Easing::EaseEnum::SmoothStart2Stop2;
};

}  // namespace Nuvak::Tween
