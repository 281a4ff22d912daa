#pragma once

#include "bridge/tween/i_tween.hpp"
#include "platform/math/quaternion.hpp"

namespace Nuvak::Tween {

/// A step with a rotation channel: the rotation at normalised time nTime.
class IRotationTween : public virtual ITween {
 public:
  virtual plat::Quaternion Update(float nTime) = 0;
};

}  // namespace Nuvak::Tween
