/*
 * Accumulates the caller's delta time towards a duration, either holding there or looping, and
 * reports progress as a fraction or text.
 */
#include "foundation/timers/timer.hpp"

#include <cmath>
#include <cstdio>

namespace NuvakLib::Utils {

namespace {

// General formatting with seven significant digits, trailing zeros dropped.
std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

}  // namespace

void Timer::Restart() {
  timer = 0.0f;
  firtCompleteFlag = false;
}

void Timer::Restart(float newDuration) {
  duration = newDuration;
  Restart();
}

// Completion shows one call late: with duration 1 and steps of 0.5, the second call clamps timer
// to 1 but returns false; the third returns true.
bool Timer::Update(float deltaTime) {
  if (timer >= duration) return true;
  timer = timer + deltaTime;
  if (timer >= duration) timer = duration;
  return false;
}

bool Timer::Update(float deltaTime, bool& isFirstComplete) {
  isFirstComplete = false;
  if (!Update(deltaTime)) return false;
  if (!firtCompleteFlag) {
    firtCompleteFlag = true;
    isFirstComplete = true;
  }
  return true;
}

bool Timer::UpdateLooped(float deltaTime) {
  timer += deltaTime;
  if (timer >= duration) {
    // Keeps the overshoot, and removes one duration per call: 2.5 with duration 1 leaves 1.5, so
    // the next call also returns true.
    timer -= duration;
    return true;
  }
  return false;
}

float Timer::NormalizedTime() const {
  const float n = timer / duration;
  // With both values zero, n is NaN, fails the comparison and yields 1.
  return n < 1.0f ? n : 1.0f;
}

float Timer::NormalizedTimePingPong() const {
  const float n = NormalizedTime();
  return n < 0.5f ? 2.0f * n : 2.0f * (1.0f - n);
}

std::string Timer::ToString() const { return FloatText(timer) + "/" + FloatText(duration); }

}  // namespace NuvakLib::Utils
