#pragma once

#include <cstdint>

namespace Nuvak::Ecs {

/// The next free event type id, shared by every event manager of the process.
struct EventIdCounter {
  static inline std::int32_t Counter = 0;

  /// Forgets every id handed out (tests only).
  static void ResetForTests() {
    Counter = 0;
    ++epoch;
  }

  /// Bumped by each reset, so ids handed out before it are handed out anew.
  static inline std::int32_t epoch = 0;
};

}  // namespace Nuvak::Ecs
