/*
 * The larger operations of the 3D float vector: indexing, distance, interpolation, stepping,
 * angles and projections. signedAngle() takes its size from angle() and its sign from a cross
 * product, while the two projections split a vector into the parts along and across a normal.
 */
#include "platform/math/vector3.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.hpp"

namespace plat {

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float& Vector3::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      throw std::out_of_range("Vector3::operator[]: index " + std::to_string(index) + " is not 0 to 2");
  }
}

float Vector3::distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // The zero test stands apart because a negative step skips the second test and would then divide
  // by zero. Stepping by -1 from the origin towards (0, 0, 4) gives (0, 0, -1).
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(Mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::rad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // From right to forward the cross product is (0, -1, 0), so about the up axis the result is -90.
  return angle(from, to) * Mathf::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return zero();
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
  // 0) scales it by 6 / 4, giving (3, 0, 0).
  return onNormal * (dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float sqrLength = planeNormal.sqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return v;
  return v - planeNormal * (dot(v, planeNormal) / sqrLength);
}

}  // namespace plat
