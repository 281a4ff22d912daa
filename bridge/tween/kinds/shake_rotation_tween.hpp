#pragma once

#include <cstdint>

#include "bridge/tween/i_rotation_tween.hpp"

namespace Nuvak::Tween {

/// numberOfShakes swings about midRotation between the inverse of shakeAmount
/// and shakeAmount, fading out; midRotation at both ends.
class ShakeRotationTween : public IRotationTween {
 public:
  ShakeRotationTween(plat::Quaternion shakeAmount, plat::Quaternion midRotation, std::int32_t numberOfShakes)
      : shakeAmount(shakeAmount), midRotation(midRotation), numberOfShakes(numberOfShakes) {}
  plat::Quaternion Update(float nTime) override;

  plat::Quaternion shakeAmount;
  plat::Quaternion midRotation;
  std::int32_t numberOfShakes;
};

}  // namespace Nuvak::Tween
