#pragma once
// A rotation as a unit quaternion (x, y, z, w). Products compose right to left:
// (a * b) * v rotates v by b first, then by a. Euler angles are in degrees,
// applied z first, then x, then y.

#include "platform/math/vector3.hpp"

namespace plat {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  /// The all-zero quaternion (not a rotation); use identity() for "no rotation".
  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  /// Component by index 0 to 3 (x, y, z, w); other indices throw std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  /// The rotation about z by zDeg, then x by xDeg, then y by yDeg.
  static Quaternion euler(float xDeg, float yDeg, float zDeg);
  static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
  /// Angles (x, y, z) in degrees, each in [0, 360), such that euler(result) is this rotation.
  Vector3 eulerAngles() const;

  /// A rotation of angleDeg about axis; identity when the axis is (nearly) zero.
  static Quaternion angleAxis(float angleDeg, Vector3 axis);
  /// The rotation whose +z looks along forward and whose +y lies in the plane of forward and up.
  /// Zero forward gives identity; an up parallel to forward (or zero) gives the shortest
  /// rotation from +z to forward.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  /// The shortest rotation taking the direction of from to that of to. Opposite directions
  /// turn by 180 degrees about an axis perpendicular to from; a zero vector gives identity.
  static Quaternion fromToRotation(Vector3 from, Vector3 to);

  /// The opposite rotation (conjugate over squared norm; the zero quaternion stays zero).
  static Quaternion inverse(Quaternion q);
  static constexpr float dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// Angle in degrees between two rotations; 0 when their dot product exceeds 1 - 1e-6.
  static float angle(Quaternion a, Quaternion b);
  /// Unit length; identity when the norm is below Epsilon.
  static Quaternion normalize(Quaternion q);
  Quaternion normalized() const { return normalize(*this); }
  void normalize() { *this = normalize(*this); }

  /// Spherical interpolation by the shorter way, with t clamped to [0, 1].
  static Quaternion slerp(Quaternion a, Quaternion b, float t);
  /// Spherical interpolation by the shorter way, extrapolating outside [0, 1].
  static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Normalized linear interpolation by the shorter way, with t clamped to [0, 1].
  static Quaternion lerp(Quaternion a, Quaternion b, float t);
  static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Turns from towards to by at most maxDegreesDelta.
  static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

/// The Hamilton product: b is applied first.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// v rotated by q (q is assumed to be of unit length).
inline Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::cross(u, t);
}

/// Same rotation within rounding, as the engine's: the dot product exceeds 1 - 1e-6.
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::dot(a, b) > 0.999999f; }

}  // namespace plat
