#pragma once

#include "ecs/i_event.hpp"

namespace TheGame::Scripts {

/// The level is won.
struct LevelCompleteEvent : Nuvak::Ecs::IEvent {
  /// Seconds to wait before the popup.
  float delay = 0.0f;
};

}  // namespace TheGame::Scripts
