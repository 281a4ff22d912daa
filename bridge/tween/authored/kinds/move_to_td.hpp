/*
 * Turns an authored end point into a PositionTween; the position passed in sets where the move
 * starts and has no effect on where it ends.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/position_tween.hpp"

namespace Nuvak::Tween {

/// A move from the current position to `targetPos`.
class MoveToTD : public TweenDataKind<MoveToTD> {
 public:
  static constexpr std::string_view kName = "MoveToTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 currentPos, plat::Vector3 /*currentScale*/,
                                   plat::Quaternion /*currentRot*/) override {
    // From (1, 0, 0) a targetPos of (0, 2, 0) ends at (0, 2, 0), where MoveTD would add the two.
    return std::make_shared<PositionTween>(currentPos, targetPos, CurveOf(easingFunction, kName));
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("targetPos", targetPos);
    v("easingFunction", easingFunction);
    CheckEasing(easingFunction, kName);
  }

  plat::Vector3 targetPos{};
  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

}  // namespace Nuvak::Tween
