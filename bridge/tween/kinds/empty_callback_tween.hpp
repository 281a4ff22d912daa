/*
 * Adapts a function without arguments to a timeline step, dropping the entity.
 */
#pragma once

#include <functional>

#include "bridge/tween/i_callback_tween.hpp"

namespace Nuvak::Tween {

/// Calls onComplete.
class EmptyCallbackTween : public ICallbackTween {
 public:
  explicit EmptyCallbackTween(std::function<void()> onComplete) : onComplete(std::move(onComplete)) {}
  // Runs once per pass, so looping timelines call it repeatedly.
  void OnComplete(Nuvak::Ecs::Entity) override { onComplete(); }

  std::function<void()> onComplete;
};

}  // namespace Nuvak::Tween
