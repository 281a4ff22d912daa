/*
 * Draws all random values once in the constructor, so sampling afterwards is repeatable. Both
 * Sample overloads go through SampleShaped, which finds the segment around t and blends its two
 * ends.
 */
#include "foundation/math/smooth_random.hpp"

#include <cmath>
#include <string>

#include "base/random.hpp"
#include "foundation/foundation_exception.hpp"
#include "platform/math/mathf.hpp"

namespace Nuvak::NuvakLib::Math {

SmoothRandom::SmoothRandom(std::int32_t nValues, float min, float max) {
  if (nValues < 2) throw ::NuvakLib::FoundationException("SmoothRandom: at least two values are needed");
  values.reserve(static_cast<std::size_t>(nValues));
  for (std::int32_t i = 0; i < nValues; ++i) values.push_back(base::Random::range(min, max));
  // n values bound n - 1 segments: 5 values give a step of 0.25.
  stepLength = 1.0f / static_cast<float>(nValues - 1);
}

template <class Shape>
float SmoothRandom::SampleShaped(float t, Shape&& shape) const {
  if (!(t >= 0.0f))
    throw ::NuvakLib::FoundationException("SmoothRandom::Sample: t " + std::to_string(t) + " is below 0");
  const float steps = std::floor(t / stepLength);
  const float last = static_cast<float>(values.size() - 1);
  // Also keeps i + 1 below inside the list.
  if (steps >= last) return values.back();
  const std::size_t i = static_cast<std::size_t>(steps);
  // With 5 values and t = 0.6, steps is 2 and f is 0.1 / 0.25 = 0.4.
  const float f = plat::Mathf::clamp(t - stepLength * steps, 0.0f, stepLength) / stepLength;
  return values[i] + plat::Mathf::clamp01(shape(f)) * (values[i + 1] - values[i]);
}

float SmoothRandom::Sample(float t) const {
  return SampleShaped(t, [](float f) { return f; });
}

float SmoothRandom::Sample(float t, const ::Nuvak::Tween::Easing::EasingFunction& ease) const {
  return SampleShaped(t, ease);
}

}  // namespace Nuvak::NuvakLib::Math
