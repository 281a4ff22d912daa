#pragma once

#include <memory>

#include "bridge/tween/i_callback_tween.hpp"
#include "ecs/world.hpp"

namespace Nuvak::Tween {

/// Destroys the entity. Stateless: one shared instance serves every timeline.
class DestroyEntityTween : public ICallbackTween {
 public:
  static const std::shared_ptr<DestroyEntityTween>& Instance() {
    static const std::shared_ptr<DestroyEntityTween> instance = std::make_shared<DestroyEntityTween>();
    return instance;
  }
  void OnComplete(Nuvak::Ecs::Entity entity) override { entity.Destroy(); }
};

}  // namespace Nuvak::Tween
