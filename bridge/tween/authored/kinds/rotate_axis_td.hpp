/*
 * Builds an AxisRotation from an authored angle and axis, first carrying the axis out of the
 * object's frame with the starting rotation.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/axis_rotation.hpp"

namespace Nuvak::Tween {

/// A turn by `angle` degrees about `axis`, given in the object's own frame.
class RotateAxisTD : public TweenDataKind<RotateAxisTD> {
 public:
  static constexpr std::string_view kName = "RotateAxisTD";

  std::shared_ptr<ITween> GetTween(plat::Vector3 /*currentPos*/, plat::Vector3 /*currentScale*/,
                                   plat::Quaternion currentRot) override {
    // With currentRot a quarter turn about z, the axis (1, 0, 0) becomes (0, 1, 0). Normalizing
    // drops the authored length, so (2, 0, 0) gives the same turn, and the angle alone sets its
    // size.
    return std::make_shared<AxisRotation>(currentRot, (currentRot * axis).normalized(), angle,
                                          CurveOf(easingFunction, kName));
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
    v("angle", angle);
    v("axis", axis);
    v("easingFunction", easingFunction);
    CheckEasing(easingFunction, kName);
  }

  float angle{};
  plat::Vector3 axis{};
  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

}  // namespace Nuvak::Tween
