/*
 * Implements the scalar helpers as small functions built on one another: wrapping feeds the angle
 * functions, and the clamps bound the interpolation factors. Only smoothDamp carries state from
 * call to call, through the velocity its caller keeps. The float to int conversions round to an
 * integral float first, then share one saturating cast.
 */
#include "platform/math/mathf.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace plat {

namespace {

// Converts an already integral float to int without undefined behaviour.
int saturate(float integral) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(integral)) return 0;
  // 2^31 is exactly representable; INT_MAX is not, so compare against 2^31.
  if (integral >= 2147483648.0f) return INT_MAX;
  if (integral <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(integral);
}

}  // namespace

bool Mathf::approximately(float a, float b) {
  // The second term is the floor near zero: with both arguments 0 the relative tolerance is 0 and
  // the strict comparison would fail.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

float Mathf::repeat(float t, float length) {
  // Using floor makes negatives wrap upwards: t = -1 with length 3 gives -1 + 3 = 2. The clamp
  // absorbs rounding that lands just outside the range.
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float Mathf::lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::inverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return clamp01((value - a) / (b - a));
}

float Mathf::deltaAngle(float current, float target) {
  float delta = repeat(target - current, 360.0f);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float Mathf::moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

float Mathf::smoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling exp.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits the speed by capping the gap: maxSpeed 2 and smoothTime 0.5 allow a gap of 1, so from 0
  // towards 10 this step aims at 1. The real target is kept for the overshoot test.
  const float change = clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Overshot (or arrived): settle on the target at rest. The usual formula divides
    // (output - target), which is 0 here, by deltaTime; with a zero frame time that is NaN.
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

int Mathf::roundToInt(float f) { return saturate(std::nearbyint(f)); }

int Mathf::floorToInt(float f) { return saturate(std::floor(f)); }

int Mathf::ceilToInt(float f) { return saturate(std::ceil(f)); }

int Mathf::truncToInt(float f) { return saturate(std::trunc(f)); }

}  // namespace plat
