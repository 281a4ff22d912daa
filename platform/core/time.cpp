/*
 * Checks and stores the time settings and measures real time on a steady clock. A rejected setting
 * is logged and leaves the old value in force.
 */
#include "platform/core/time.hpp"

#include <chrono>
#include <string>

#include "base/log.hpp"

namespace plat {

namespace {
// Set during static initialisation; a steady clock is not moved by changes to the system time.
const auto processStart = std::chrono::steady_clock::now();
}

void Time::setFixedDeltaTime(float step) {
  // The negated comparison also rejects NaN, for which every ordered comparison is false.
  if (!(step > 0.0f)) {
    base::Log::error("Time::setFixedDeltaTime: the step must be above 0, not " + std::to_string(step));
    return;
  }
  fixedDeltaTime_ = step;
}

void Time::setTimeScale(float scale) {
  if (!(scale >= 0.0f)) {
    base::Log::error("Time::setTimeScale: the scale must be 0 or more, not " + std::to_string(scale));
    return;
  }
  timeScale_ = scale;
}

void Time::setMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    base::Log::error("Time::setMaximumDeltaTime: the limit must be above 0, not " + std::to_string(seconds));
    return;
  }
  maximumDeltaTime_ = seconds;
}

float Time::realtimeSinceStartup() {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - processStart).count();
}

void Time::resetForTests() {
  time_ = unscaledTime_ = fixedTime_ = 0.0;
  deltaTime_ = unscaledDeltaTime_ = 0.0f;
  fixedDeltaTime_ = 0.02f;
  timeScale_ = 1.0f;
  maximumDeltaTime_ = 1.0f / 3.0f;
  frameCount_ = 0;
  inFixedStep_ = false;
}

}  // namespace plat
