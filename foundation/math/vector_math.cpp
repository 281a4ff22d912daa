/*
 * Stateless geometry on vectors and rays. The axis helpers solve for the distance along the ray,
 * the clockwise angles join an unsigned angle with a sign taken from a cross product, and the
 * fixed-plane distances hand their axis to DistanceOnPlane.
 */
#include "foundation/math/vector_math.hpp"

#include <cmath>

#include "platform/math/mathf.hpp"

namespace NuvakLib::Math::VectorMath {

namespace {

float ClampF(float v, float min, float max) {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

// The unsigned angle in degrees, 0 when a length is (near) zero.
float UnsignedAngle(float dot, float sqrLengths) {
  const float root = std::sqrt(sqrLengths);
  if (root < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
  const float c = ClampF(dot / root, -1.0f, 1.0f);
  return static_cast<float>(std::acos(static_cast<double>(c))) * 57.29578f;
}

// Takes a counter-clockwise angle as positive: +90 becomes 270, -90 becomes 90, and 0 stays 0
// instead of becoming 360.
float ClockwiseFromSigned(float sign, float angle) {
  const float s = sign * angle;
  return s > 0.0f ? 360.0f - s : -s;
}

}  // namespace

plat::Vector3 RayToPointAtY(const plat::Ray& ray, float y) {
  const plat::Vector3 o = ray.origin();
  const plat::Vector3 d = ray.direction();
  // Solves o.y + k * d.y = y for k: from height 10 with d.y = -0.5 down to 0, k is 20. A negative
  // k gives a point behind the origin.
  return o + d * ((o.y - y) / -d.y);
}

plat::Vector3 RayToPointAtZ(const plat::Ray& ray, float z) {
  const plat::Vector3 o = ray.origin();
  const plat::Vector3 d = ray.direction();
  return o + d * ((o.z - z) / -d.z);
}

plat::Vector3 RayToPointAtX(const plat::Ray& ray, float x) {
  const plat::Vector3 o = ray.origin();
  const plat::Vector3 d = ray.direction();
  return o + d * ((o.x - x) / -d.x);
}

plat::Vector3 RayPointOnPlane(const plat::Ray& ray, const plat::Plane& plane) {
  float enter = 0.0f;
  plane.raycast(ray, enter);
  return ray.getPoint(enter);
}

plat::Vector3 GetOrthogonal(plat::Vector3 vec) {
  // Its dot product with vec is xz + yz - xz - yz = 0. It vanishes when z = 0 and y = -x: (1, -1,
  // 0) takes the fallback, (1, 1, 1). Neither result is normalised.
  const plat::Vector3 first(vec.z, vec.z, -vec.x - vec.y);
  if (first.magnitude() > plat::Mathf::Epsilon) return first;
  return {-vec.y - vec.z, vec.x, vec.x};
}

float ClockwiseAngle(plat::Vector2 from, plat::Vector2 to) {
  const float angle = UnsignedAngle(plat::Vector2::dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
  const float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
  return ClockwiseFromSigned(sign, angle);
}

float ClockwiseAngle(plat::Vector3 from, plat::Vector3 to, plat::Vector3 axis) {
  const float angle = UnsignedAngle(plat::Vector3::dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
  // Just the sign of the dot product counts, so axis need not have unit length.
  const float sign = plat::Vector3::dot(axis, plat::Vector3::cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
  return ClockwiseFromSigned(sign, angle);
}

float DistanceOnPlane(plat::Vector3 v1, plat::Vector3 v2, plat::Vector3 planeNormal) {
  return plat::Vector3::distance(plat::Vector3::projectOnPlane(v1, planeNormal),
                                 plat::Vector3::projectOnPlane(v2, planeNormal));
}

float DistanceOnPlaneXY(plat::Vector3 v1, plat::Vector3 v2) {
  return DistanceOnPlane(v1, v2, {0.0f, 0.0f, 1.0f});
}
float DistanceOnPlaneXZ(plat::Vector3 v1, plat::Vector3 v2) {
  return DistanceOnPlane(v1, v2, {0.0f, 1.0f, 0.0f});
}
float DistanceOnPlaneYZ(plat::Vector3 v1, plat::Vector3 v2) {
  return DistanceOnPlane(v1, v2, {1.0f, 0.0f, 0.0f});
}

plat::Vector3 Clamp(plat::Vector3 value, plat::Vector3 min, plat::Vector3 max) {
  return {ClampF(value.x, min.x, max.x), ClampF(value.y, min.y, max.y), ClampF(value.z, min.z, max.z)};
}

plat::Vector3 Clamp(plat::Vector3 value, float min, float max) {
  return {ClampF(value.x, min, max), ClampF(value.y, min, max), ClampF(value.z, min, max)};
}

plat::Vector2 Rotate(plat::Vector2 v, float degrees) {
  const double a = static_cast<double>(degrees * plat::Mathf::deg2Rad);
  const float c = static_cast<float>(std::cos(a));
  const float s = static_cast<float>(std::sin(a));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Turns the opposite way to Rotate(v, 90): (1, 0) becomes (0, -1).
plat::Vector2 Rotate90(plat::Vector2 v) { return {v.y, -v.x}; }
plat::Vector2 RotateMinus90(plat::Vector2 v) { return {-v.y, v.x}; }

}  // namespace NuvakLib::Math::VectorMath
