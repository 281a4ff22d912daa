#pragma once
// Scalar helpers: remapping, ramps, wrapping, means and frame-rate independent
// smoothing. No input is validated: degenerate ranges and an empty Mean give
// non-finite results.

#include <span>

namespace Nuvak::NuvakLib::Math::FloatMath {

/// (newMax - newMin) * normalizedValue + newMin.
float Remap(float normalizedValue, float newMin, float newMax);
/// value moved from [min, max] to [newMin, newMax], not clamped.
float Remap(float value, float min, float max, float newMin, float newMax);
/// (value - min) / (max - min), not clamped.
float Normalize(float value, float min, float max);
/// Both negative, both positive or both zero.
bool AreSignsSame(float a, float b);
/// A linear ramp: 0 below min, 1 above max.
float SmoothStep(float value, float min, float max);
/// 0 when value < min, else 1.
float Step(float value, float min);
/// value wrapped into [min, max].
float Repeat(float value, float min, float max);
float Mean(std::span<const float> values);
/// 1 - e^(-deltaTime * sharpness): the share of the way to a target to cover this
/// frame so that the approach does not depend on the frame rate.
float LerpT(float deltaTime, float sharpness);
/// clamp01(input / previousMax).
float Remap01(float input, float previousMax);

}  // namespace Nuvak::NuvakLib::Math::FloatMath
