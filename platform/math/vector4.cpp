/*
 * Component-wise and length-based operations of the 4D float vector. w is treated like the other
 * three components throughout, so it counts towards lengths, distances and steps.
 */
#include "platform/math/vector4.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.hpp"

namespace plat {

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float& Vector4::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw std::out_of_range("Vector4::operator[]: index " + std::to_string(index) + " is not 0 to 3");
  }
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  const float length = magnitude();
  // The cutoff keeps a zero or tiny vector from being divided by its own length.
  return length > 1e-5f ? *this / length : zero();
}

float Vector4::distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::lerp(Vector4 a, Vector4 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }

Vector4 Vector4::moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  const Vector4 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // Arrival returns target itself, free of rounding. Otherwise the step is scaled along the unit
  // direction: from zero towards one() the distance is 2, so a step of 1 ends at 0.5 in each
  // component.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::min(Vector4 a, Vector4 b) {
  // std::min keeps its first argument when a comparison with NaN fails, so a NaN in a stays and
  // one in b is dropped.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

Vector4 Vector4::max(Vector4 a, Vector4 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

}  // namespace plat
