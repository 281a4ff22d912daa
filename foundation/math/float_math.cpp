/*
 * Stateless scalar formulas; Repeat and Remap01 clamp what they compute, while both Remap forms
 * and Normalize extrapolate outside the input range.
 */
#include "foundation/math/float_math.hpp"

#include <cmath>

#include "platform/math/mathf.hpp"

namespace Nuvak::NuvakLib::Math::FloatMath {

float Remap(float normalizedValue, float newMin, float newMax) {
  return (newMax - newMin) * normalizedValue + newMin;
}

float Remap(float value, float min, float max, float newMin, float newMax) {
  return (value - min) / (max - min) * (newMax - newMin) + newMin;
}

float Normalize(float value, float min, float max) { return (value - min) / (max - min); }

bool AreSignsSame(float a, float b) {
  return (a < 0.0f && b < 0.0f) || (a > 0.0f && b > 0.0f) || (a == 0.0f && b == 0.0f);
}

float SmoothStep(float value, float min, float max) {
  if (value < min) return 0.0f;
  if (value > max) return 1.0f;
  return (value - min) / (max - min);
}

float Step(float value, float min) { return value < min ? 0.0f : 1.0f; }

float Repeat(float value, float min, float max) {
  const float r = max - min;
  const float v = value - min;
  // Subtracting whole ranges with floor also handles values below min: Repeat(-30, 0, 360) has
  // floor -1 and gives 330. A value equal to max wraps to min, and the clamp absorbs rounding at
  // the edges.
  return min + plat::Mathf::clamp(v - r * std::floor(v / r), 0.0f, r);
}

float Mean(std::span<const float> values) {
  float sum = 0.0f;
  for (float v : values) sum += v;
  return sum / static_cast<float>(values.size());
}

float LerpT(float deltaTime, float sharpness) {
  // Two half-length frames leave the same remainder as one full frame, because their exponentials
  // multiply. A deltaTime of 0.1 with sharpness 10 gives about 0.63.
  return 1.0f - static_cast<float>(std::exp(static_cast<double>(-deltaTime * sharpness)));
}

float Remap01(float input, float previousMax) { return plat::Mathf::clamp01(input / previousMax); }

}  // namespace Nuvak::NuvakLib::Math::FloatMath
