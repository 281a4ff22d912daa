#pragma once

#include "bridge/tween/i_tween.hpp"
#include "ecs/entity.hpp"

namespace Nuvak::Tween {

/// A step that runs a callback when the timeline passes it.
class ICallbackTween : public virtual ITween {
 public:
  virtual void OnComplete(Nuvak::Ecs::Entity entity) = 0;
};

}  // namespace Nuvak::Tween
