#pragma once
// Frame timing, advanced by the Player. Inside fixed updates deltaTime is the
// fixed step and time the fixed-step clock, as scripts expect there.

namespace plat {

class Player;

class Time {
 public:
  /// Scaled time since the last frame, at most maximumDeltaTime x timeScale.
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Real (or virtual, headless) time since the last frame, ignoring the time scale.
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  /// A step at or below 0 is logged and ignored.
  static void setFixedDeltaTime(float step);
  /// Scaled seconds since start (the fixed-step clock inside fixed updates).
  static float time() { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float timeScale() { return timeScale_; }
  /// A negative scale is logged and ignored; 0 pauses (no fixed steps).
  static void setTimeScale(float scale);
  /// Frames begun so far (1 during the first frame).
  static int frameCount() { return frameCount_; }
  static float maximumDeltaTime() { return maximumDeltaTime_; }
  static void setMaximumDeltaTime(float seconds);
  /// Wall-clock seconds since the process started, whatever the time mode.
  static float realtimeSinceStartup();
  static bool inFixedTimeStep() { return inFixedStep_; }

  static void resetForTests();

 private:
  friend class Player;
  static inline double time_ = 0.0;
  static inline double unscaledTime_ = 0.0;
  static inline double fixedTime_ = 0.0;
  static inline float deltaTime_ = 0.0f;
  static inline float unscaledDeltaTime_ = 0.0f;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline float timeScale_ = 1.0f;
  static inline float maximumDeltaTime_ = 1.0f / 3.0f;
  static inline int frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace plat
