#pragma once

#include <functional>

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// Runs `action` on the entity once `timer` has counted down to 0 (CallLaterSystem).
struct CallLaterComp : Nuvak::Ecs::IComponent {
  /// Seconds left.
  float timer = 0.0f;
  /// May be empty: the countdown then only removes the component.
  std::function<void(Nuvak::Ecs::Entity)> action;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
