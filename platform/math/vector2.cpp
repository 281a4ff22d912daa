/*
 * Out-of-line parts of the 2D float vector: checked indexing, lengths, clamped interpolation,
 * stepping and angles in degrees. Lengths and angles build on the header's sqrMagnitude() and
 * dot().
 */
#include "platform/math/vector2.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.hpp"

namespace plat {

// The cast only lets the const overload share the switch and its range check; the component is
// read, never written.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float& Vector2::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw std::out_of_range("Vector2::operator[]: index " + std::to_string(index) + " is not 0 or 1");
  }
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  const float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

float Vector2::distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // Squaring would hide a negative step, so its sign is tested first; a negative step moves away
  // from target. The zero test prevents 0/0 below.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  return std::acos(Mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::rad2Deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
  return angle(from, to) * Mathf::sign(from.x * to.y - from.y * to.x);
}

}  // namespace plat
