#pragma once

#include <vector>

#include "bridge/tween/i_scale_tween.hpp"
#include "foundation/easing/interpolations.hpp"

namespace Nuvak::Tween {

/// Visits the scales at equal time intervals (Interpolations::Sample); no easing.
class ShakeScaleTween : public IScaleTween {
 public:
  explicit ShakeScaleTween(std::vector<plat::Vector3> scalePoints) : scalePoints(std::move(scalePoints)) {}
  plat::Vector3 Update(float nTime) override {
    return Interpolations::Sample(std::span<const plat::Vector3>(scalePoints), nTime);
  }

  std::vector<plat::Vector3> scalePoints;
};

}  // namespace Nuvak::Tween
