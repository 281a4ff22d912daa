#pragma once

#include "bridge/tween/i_tween.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::Tween {

/// A step with a scale channel: the local scale at normalised time nTime.
class IScaleTween : public virtual ITween {
 public:
  virtual plat::Vector3 Update(float nTime) = 0;
};

}  // namespace Nuvak::Tween
