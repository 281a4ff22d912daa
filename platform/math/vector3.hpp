#pragma once
// A 3D vector of floats in the engine's space: left-handed, y up, z forward.

#include <algorithm>
#include <cmath>

#include "platform/math/vector2.hpp"

namespace plat {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
  /// (v.x, v.y, 0).
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  /// Component by index 0 to 2; other indices throw std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  /// (x, y).
  constexpr Vector2 xy() const { return {x, y}; }

  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  /// The unit vector in this direction; zero when the length is at most 1e-5.
  Vector3 normalized() const;
  void normalize() { *this = normalized(); }

  static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vector3 a, Vector3 b);
  static Vector3 lerp(Vector3 a, Vector3 b, float t);
  static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  /// Moves current towards target by at most maxDistanceDelta.
  static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  /// Unsigned angle in degrees; 0 when the product of the lengths is below 1e-15.
  static float angle(Vector3 from, Vector3 to);
  /// The angle, signed by the side of axis on which cross(from, to) lies (zero counts as positive).
  static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
  /// v projected onto the line of onNormal; zero when onNormal's squared length is below Epsilon.
  static Vector3 project(Vector3 v, Vector3 onNormal);
  /// v minus its projection on planeNormal; v itself when the normal's squared length is below Epsilon.
  static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  }
  static constexpr Vector3 max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  }

  constexpr Vector3& operator+=(Vector3 o) { return x += o.x, y += o.y, z += o.z, *this; }
  constexpr Vector3& operator-=(Vector3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
  constexpr Vector3& operator*=(float d) { return x *= d, y *= d, z *= d, *this; }
  constexpr Vector3& operator/=(float d) { return x /= d, y /= d, z /= d, *this; }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }

inline Vector3 Vector3::normalized() const {
  const float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

/// Approximate, as the engine's: the squared distance is below 1e-10.
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

}  // namespace plat
