/*
 * Creation, normalized setting and movement all end in the same clamp to min and max.
 */
#include "foundation/values/slider.hpp"

namespace NuvakLib::Utils {

namespace {
float Clamp(float v, float min, float max) {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}
}  // namespace

Slider Slider::New(float min, float max, float initValue) {
  Slider s;
  s.min = min;
  s.max = max;
  s.lenght = max - min;
  s.value = Clamp(initValue, min, max);
  return s;
}

// In a range of 10 to 20, 0.25 gives 12.5 and 1.5 stops at 20.
void Slider::SetNormalizedValue(float nValue) { value = Clamp(min + lenght * nValue, min, max); }

void Slider::Move(float movement) { value = Clamp(value + movement, min, max); }

}  // namespace NuvakLib::Utils
