#pragma once
// Interpolation between values through an easing curve, sampling of value
// arrays at a normalized position, and small time-shaping functions.
//
// Sample needs nTime in [0, 1] and a non-empty array: anything else would index
// outside the array and throws NuvakLib::FoundationException.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/easing/easing.hpp"
#include "foundation/foundation_exception.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::Tween::Interpolations {

/// start + (end - start) * f(nTime); not clamped, so overshooting curves pass end.
float Interpolate(float start, float end, float nTime, const Easing::EasingFunction& f);
plat::Vector2 Interpolate(plat::Vector2 start, plat::Vector2 end, float nTime,
                          const Easing::EasingFunction& f);
plat::Vector3 Interpolate(plat::Vector3 start, plat::Vector3 end, float nTime,
                          const Easing::EasingFunction& f);

/// Linear blend of the two elements around (length - 1) * nTime.
float Sample(std::span<const float> values, float nTime);
/// As the float form; the result has z 0.
plat::Vector3 Sample(std::span<const plat::Vector2> values, float nTime);
plat::Vector3 Sample(std::span<const plat::Vector3> values, float nTime);
/// Spherical blend of the two rotations around (length - 1) * nTime.
plat::Quaternion Sample(std::span<const plat::Quaternion> values, float nTime);

namespace detail {
struct SampleIndices {
  std::size_t i;
  std::size_t j;
  float tt;  // x - floor(x), not clamped
};
SampleIndices SampleAt(std::size_t length, float nTime);
}  // namespace detail

/// The two elements around (length - 1) * nTime and the fraction between them; the caller blends.
template <class T>
void Sample(std::span<const T> values, float nTime, T& v1, T& v2, float& tt) {
  const detail::SampleIndices at = detail::SampleAt(values.size(), nTime);
  v1 = values[at.i];
  v2 = values[at.j];
  tt = at.tt;
}

/// i / (length - 1): the normalized position of element i.
float NormalizedIdx(std::int32_t i, std::int32_t length);
/// 0 to 1 and back to 0.
float PingPong(float normalizedTime);
/// normalizedTime repeated nRepeat times over the range, in [0, 1].
float Repeat(float normalizedTime, std::int32_t nRepeat);
float PingPongRepeat(float normalizedTime, std::int32_t nRepeat);
/// Each of the swings starts at 0.5, falls to 0 at a quarter, rises to 1 at three quarters and returns to
/// 0.5.
float Swing(float normalizedTime, std::int32_t nSwingNumber);

}  // namespace Nuvak::Tween::Interpolations
