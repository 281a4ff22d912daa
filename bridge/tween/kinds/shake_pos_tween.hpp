#pragma once

#include <vector>

#include "bridge/tween/i_position_tween.hpp"
#include "foundation/easing/interpolations.hpp"

namespace Nuvak::Tween {

/// Visits the positions at equal time intervals (Interpolations::Sample); no easing.
class ShakePosTween : public IPositionTween {
 public:
  explicit ShakePosTween(std::vector<plat::Vector3> positions) : positions(std::move(positions)) {}
  plat::Vector3 Update(float nTime) override {
    return Interpolations::Sample(std::span<const plat::Vector3>(positions), nTime);
  }

  std::vector<plat::Vector3> positions;
};

}  // namespace Nuvak::Tween
