#pragma once

#include "bridge/tween/i_position_tween.hpp"
#include "platform/math/mathf.hpp"

namespace Nuvak::Tween {

/// A straight move from startPos to endPos plus an arc that peaks at
/// jumpMovement halfway; no easing.
class JumpTween : public IPositionTween {
 public:
  JumpTween(plat::Vector3 startPos, plat::Vector3 endPos, plat::Vector3 jumpMovement)
      : startPos(startPos), endPos(endPos), jumpMovement(jumpMovement) {}
  plat::Vector3 Update(float nTime) override {
    const float arc = 2.0f * nTime - 1.0f;
    return startPos + (endPos - startPos) * plat::Mathf::clamp01(nTime) + jumpMovement * (1.0f - arc * arc);
  }

  plat::Vector3 startPos;
  plat::Vector3 endPos;
  plat::Vector3 jumpMovement;
};

}  // namespace Nuvak::Tween
