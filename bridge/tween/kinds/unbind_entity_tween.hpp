#pragma once

#include <memory>

#include "bridge/tween/i_callback_tween.hpp"

namespace Nuvak::Tween {

/// Ends the entity and keeps its scene object (GameObjectEntityExtensions::Unbind).
/// Stateless: one shared instance serves every timeline.
class UnbindEntityTween : public ICallbackTween {
 public:
  static const std::shared_ptr<UnbindEntityTween>& Instance();
  void OnComplete(Nuvak::Ecs::Entity entity) override;
};

}  // namespace Nuvak::Tween
