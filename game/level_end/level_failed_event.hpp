#pragma once

#include <cstdint>

#include "ecs/i_event.hpp"

namespace TheGame::Scripts {

/// The level is lost.
struct LevelFailedEvent : Nuvak::Ecs::IEvent {
  /// The run's consecutive fail count when sent.
  std::int32_t failCount = 0;
  /// Seconds to wait before the popup.
  float delay = 0.0f;
};

}  // namespace TheGame::Scripts
