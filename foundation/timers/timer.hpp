#pragma once
// A countdown value stepped by its owner with whatever time step it chooses.

#include <string>

namespace NuvakLib::Utils {

struct Timer {
  float duration = 0.0f;
  float timer = 0.0f;
  bool firtCompleteFlag = false;

  Timer() = default;
  explicit Timer(float duration) : duration(duration) {}

  void Restart();
  void Restart(float newDuration);

  /// True once the countdown had already ended before this call. The call that
  /// reaches the end clamps `timer` to `duration` and still returns false.
  bool Update(float deltaTime);
  /// As `Update`; `isFirstComplete` is true only on the first call returning
  /// true since construction or the last restart.
  bool Update(float deltaTime, bool& isFirstComplete);
  /// Unclamped: on reaching the end one period is subtracted and true returned.
  bool UpdateLooped(float deltaTime);

  /// Ends the countdown; the first-complete flag is left as it is.
  void ForceComplete() { timer = duration; }

  bool Done() const { return timer >= duration; }
  /// min(timer / duration, 1); needs a positive duration.
  float NormalizedTime() const;
  /// 0 to 1 over the first half of the duration and back to 0 over the second.
  float NormalizedTimePingPong() const;
  float Duration() const { return duration; }
  float TimePassed() const { return timer; }
  /// Not clamped.
  float TimeRemaining() const { return duration - timer; }

  /// "timer/duration", each in general float formatting.
  std::string ToString() const;
};

}  // namespace NuvakLib::Utils
