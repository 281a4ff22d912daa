/*
 * Swings a rotation out and back with a piecewise linear weight.
 */
#include "bridge/tween/kinds/swing_tween.hpp"

namespace Nuvak::Tween {

plat::Quaternion SwingTween::Update(float nTime) {
  // The branches meet at 0.25 (u = 0) and 0.75 (u = 1).
  float u;
  if (nTime <= 0.25f)
    u = 0.5f - 2.0f * nTime;
  else if (nTime >= 0.75f)
    u = 1.0f - (nTime - 0.75f) * 2.0f;
  else
    u = (nTime - 0.25f) * 2.0f;
  return midRotation * plat::Quaternion::slerp(startRotation, endRotation, easingFunction(u));
}

}  // namespace Nuvak::Tween
