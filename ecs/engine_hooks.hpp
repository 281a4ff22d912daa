#pragma once
// What the core asks of the engine, filled in by the engine bridge. Until it
// is, the frame time reads 0 and the pointer is never pressed.

#include <functional>

namespace Nuvak::Ecs {

struct EngineHooks {
  /// The engine's scaled frame time of the current frame, in seconds.
  static inline std::function<float()> frameTime;
  /// True when the primary pointer button (or the first touch) went down during the current frame.
  static inline std::function<bool()> primaryPressedThisFrame;

  static float FrameTime() { return frameTime ? frameTime() : 0.0f; }
  static bool PrimaryPressedThisFrame() {
    return primaryPressedThisFrame ? primaryPressedThisFrame() : false;
  }

  /// Empties both hooks (tests only).
  static void ResetForTests() {
    frameTime = nullptr;
    primaryPressedThisFrame = nullptr;
  }
};

}  // namespace Nuvak::Ecs
