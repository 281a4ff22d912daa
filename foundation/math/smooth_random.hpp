#pragma once
// A random curve over [0, 1] that passes through nValues random values at equal
// steps and stays at the last one beyond 1. Draws from the shared generator.

#include <cstdint>
#include <vector>

#include "foundation/easing/easing.hpp"
#include "foundation/foundation_exception.hpp"

namespace Nuvak::NuvakLib::Math {

class SmoothRandom {
 public:
  /// nValues uniform values in [min, max]; fewer than two throws NuvakLib::FoundationException.
  SmoothRandom(std::int32_t nValues, float min, float max);

  /// The linear blend between the two values around t; t must be at least 0 (a negative
  /// or NaN t throws NuvakLib::FoundationException).
  float Sample(float t) const;
  /// The same with the blend factor shaped by ease.
  float Sample(float t, const ::Nuvak::Tween::Easing::EasingFunction& ease) const;

  const std::vector<float>& Values() const { return values; }

 private:
  template <class Shape>
  float SampleShaped(float t, Shape&& shape) const;

  std::vector<float> values;
  float stepLength;
};

}  // namespace Nuvak::NuvakLib::Math
