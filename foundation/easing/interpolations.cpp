/*
 * Blends values by time in two ways: Interpolate eases between two endpoints, and Sample reads
 * between neighbours in an evenly spaced list. SampleAt does the index work and range check for
 * every Sample overload. The remaining functions produce or reshape a normalized time.
 */
#include "foundation/easing/interpolations.hpp"

#include "foundation/foundation_exception.hpp"
#include "platform/math/mathf.hpp"

namespace Nuvak::Tween::Interpolations {

// The eased factor is not clamped, so a curve may pass end: from 10 to 20, 1.1 gives 21.
float Interpolate(float start, float end, float nTime, const Easing::EasingFunction& f) {
  return start + (end - start) * f(nTime);
}

plat::Vector2 Interpolate(plat::Vector2 start, plat::Vector2 end, float nTime,
                          const Easing::EasingFunction& f) {
  const float k = f(nTime);
  return {start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k};
}

plat::Vector3 Interpolate(plat::Vector3 start, plat::Vector3 end, float nTime,
                          const Easing::EasingFunction& f) {
  const float k = f(nTime);
  return {start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k, start.z + (end.z - start.z) * k};
}

namespace detail {

// Five values at nTime 0.6 give position 4 * 0.6 = 2.4: indices 2 and 3, weight 0.4. At nTime 1
// both indices are 4, so nothing past the end is read.
SampleIndices SampleAt(std::size_t length, float nTime) {
  const float x = static_cast<float>(length) - 1.0f;
  const float position = x * nTime;
  const float lo = std::floor(position);
  const float hi = std::ceil(position);
  // Also refuses NaN, which fails every comparison.
  if (length == 0 || !(lo >= 0.0f) || !(hi <= x))
    throw ::NuvakLib::FoundationException("Interpolations::Sample: nTime " + std::to_string(nTime) +
                                          " outside [0, 1] for " + std::to_string(length) + " values");
  // These casts must follow the check: NaN or a floor below zero has no defined size_t value.
  return {static_cast<std::size_t>(lo), static_cast<std::size_t>(hi), position - lo};
}

}  // namespace detail

float Sample(std::span<const float> values, float nTime) {
  const detail::SampleIndices at = detail::SampleAt(values.size(), nTime);
  return plat::Mathf::lerp(values[at.i], values[at.j], at.tt);
}

plat::Vector3 Sample(std::span<const plat::Vector2> values, float nTime) {
  const detail::SampleIndices at = detail::SampleAt(values.size(), nTime);
  return plat::Vector3(plat::Vector2::lerp(values[at.i], values[at.j], at.tt));
}

plat::Vector3 Sample(std::span<const plat::Vector3> values, float nTime) {
  const detail::SampleIndices at = detail::SampleAt(values.size(), nTime);
  return plat::Vector3::lerp(values[at.i], values[at.j], at.tt);
}

plat::Quaternion Sample(std::span<const plat::Quaternion> values, float nTime) {
  const detail::SampleIndices at = detail::SampleAt(values.size(), nTime);
  return plat::Quaternion::slerp(values[at.i], values[at.j], at.tt);
}

// Needs a length of at least 2: index 2 of 5 gives 0.5, but index 0 of 1 gives NaN.
float NormalizedIdx(std::int32_t i, std::int32_t length) {
  return static_cast<float>(i) / static_cast<float>(length - 1);
}

float PingPong(float normalizedTime) {
  return normalizedTime < 0.5f ? 2.0f * normalizedTime : 2.0f * (1.0f - normalizedTime);
}

// Keeps the fractional part: 3 repeats at 0.5 give 1.5, hence 0.5. Time 1 wraps to 0.
float Repeat(float normalizedTime, std::int32_t nRepeat) {
  const float n = static_cast<float>(nRepeat) * normalizedTime;
  return plat::Mathf::clamp01(n - std::floor(n));
}

float PingPongRepeat(float normalizedTime, std::int32_t nRepeat) {
  return PingPong(Repeat(normalizedTime, nRepeat));
}

// Falls from 0.5 to 0 at u = 0.25, climbs to 1 at 0.75 and returns to 0.5, so repeats join without
// a jump.
float Swing(float normalizedTime, std::int32_t nSwingNumber) {
  const float u = Repeat(normalizedTime, nSwingNumber);
  if (u <= 0.25f) return 0.5f - 2.0f * u;
  if (u >= 0.75f) return 1.0f - 2.0f * (u - 0.75f);
  return 2.0f * (u - 0.25f);
}

}  // namespace Nuvak::Tween::Interpolations
