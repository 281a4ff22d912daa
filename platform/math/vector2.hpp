#pragma once
// A 2D vector of floats (UI, screen and 2D physics space).

#include <algorithm>

namespace plat {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  /// Component by index 0 or 1; other indices throw std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// The unit vector in this direction; zero when the length is at most 1e-5.
  Vector2 normalized() const;
  void normalize() { *this = normalized(); }

  static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vector2 a, Vector2 b);
  static Vector2 lerp(Vector2 a, Vector2 b, float t);
  static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Moves current towards target by at most maxDistanceDelta.
  static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  /// Unsigned angle in degrees; 0 when the product of the lengths is below 1e-15.
  static float angle(Vector2 from, Vector2 to);
  /// The angle, positive for a counter-clockwise turn from `from` to `to`.
  static float signedAngle(Vector2 from, Vector2 to);
  static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static constexpr Vector2 max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

  constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
  constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
  constexpr Vector2& operator*=(float d) { return x *= d, y *= d, *this; }
  constexpr Vector2& operator/=(float d) { return x /= d, y /= d, *this; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }

/// Approximate, as the engine's: the squared distance is below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

}  // namespace plat
