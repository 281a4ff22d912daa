/*
 * Adapts a function that takes the entity to a timeline step without a pose channel.
 */
#pragma once

#include <functional>

#include "bridge/tween/i_callback_tween.hpp"

namespace Nuvak::Tween {

/// Calls onComplete with the entity.
class CallBackTween : public ICallbackTween {
 public:
  explicit CallBackTween(std::function<void(Nuvak::Ecs::Entity)> onComplete)
      : onComplete(std::move(onComplete)) {}
  // Runs once per pass, so looping timelines call it repeatedly.
  void OnComplete(Nuvak::Ecs::Entity entity) override { onComplete(entity); }

  std::function<void(Nuvak::Ecs::Entity)> onComplete;
};

}  // namespace Nuvak::Tween
