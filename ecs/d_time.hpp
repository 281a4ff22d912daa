#pragma once

namespace Nuvak::Ecs {

/// The time step systems read, published by the level host before each phase.
struct DTime {
  /// The frame step before Update and LateUpdate, the fixed step before FixedUpdate.
  static inline float deltaTime = 0.0f;
  /// The engine's fixed physics step, recorded once per level after Awake.
  static inline float fixedDeltaTime = 0.0f;

  /// Back to the values at process start (tests only).
  static void ResetForTests() {
    deltaTime = 0.0f;
    fixedDeltaTime = 0.0f;
  }
};

}  // namespace Nuvak::Ecs
