/*
 * Turns an authored offset into a PositionTween whose end is worked out from the position passed
 * to GetTween, so the same data can be reused from different starting points.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/position_tween.hpp"

namespace Nuvak::Tween {

/// A move by `movement` from the current position.
class MoveTD : public TweenDataKind<MoveTD> {
 public:
  static constexpr std::string_view kName = "MoveTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 currentPos, plat::Vector3 /*currentScale*/,
                                   plat::Quaternion /*currentRot*/) override {
    // From (1, 0, 0) a movement of (0, 2, 0) ends at (1, 2, 0).
    return std::make_shared<PositionTween>(currentPos, currentPos + movement, CurveOf(easingFunction, kName));
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("movement", movement);
    v("easingFunction", easingFunction);
    // Runs after the visit, so it corrects a value the visitor has just written.
    CheckEasing(easingFunction, kName);
  }

  plat::Vector3 movement{};
  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

}  // namespace Nuvak::Tween
