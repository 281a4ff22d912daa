/*
 * Rocks a rotation about a middle one with a shrinking amplitude.
 */
#include "bridge/tween/kinds/shake_rotation_tween.hpp"

#include "foundation/easing/interpolations.hpp"

namespace Nuvak::Tween {

using plat::Quaternion;

Quaternion ShakeRotationTween::Update(float nTime) {
  // At nTime 0.5 fade is 0.75, leaving a quarter of the shake; at 1 none is left.
  const float fade = 1.0f - (1.0f - nTime) * (1.0f - nTime);
  const Quaternion s = Quaternion::slerp(shakeAmount, Quaternion::identity(), fade);
  const float u = Interpolations::Swing(nTime, numberOfShakes);
  return Quaternion::slerp(Quaternion::inverse(s) * midRotation, s * midRotation, u);
}

}  // namespace Nuvak::Tween
