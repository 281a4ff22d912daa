#pragma once
// An integer 2D vector. Integer products wrap as 32-bit two's complement; float
// scaling truncates toward zero, with NaN giving 0 and out-of-range results
// saturating to the int32 limits.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/math/vector2.hpp"

namespace NuvakLib::DataStructures {

struct Vector2i {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr Vector2i() = default;
  constexpr Vector2i(std::int32_t x, std::int32_t y) : x(x), y(y) {}

  static const Vector2i Left;
  static const Vector2i Right;
  static const Vector2i Up;
  static const Vector2i Down;
  static const Vector2i Zero;

  /// Authored data holds it as the two components, in this order.
  template <class V>
  void fields(V& v) {
    v("x", x);
    v("y", y);
  }

  /// sqrt(x * x + y * y), the sum formed in wrapping 32-bit integers.
  float Magnitude() const;
  plat::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  bool Equals(Vector2i other) const { return x == other.x && y == other.y; }
  /// False unless obj holds a Vector2i.
  bool Equals(const std::any& obj) const;
  /// (x * 397) ^ y in wrapping 32-bit arithmetic.
  std::int32_t GetHashCode() const;
  /// "(x,y)", no blanks.
  std::string ToString() const;

  /// t clamped to [0, 1]; each component blended in float and truncated toward zero.
  static Vector2i Lerp(Vector2i v1, Vector2i v2, float t);

  friend constexpr bool operator==(Vector2i, Vector2i) = default;
};

inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Up{0, 1};
inline constexpr Vector2i Vector2i::Down{0, -1};
inline constexpr Vector2i Vector2i::Zero{0, 0};

Vector2i operator+(Vector2i a, Vector2i b);
Vector2i operator-(Vector2i a, Vector2i b);
Vector2i operator*(Vector2i v, std::int32_t scale);
Vector2i operator*(std::int32_t scale, Vector2i v);
Vector2i operator*(Vector2i v, float scale);
Vector2i operator*(float scale, Vector2i v);
Vector2i operator/(Vector2i v, float scale);

}  // namespace NuvakLib::DataStructures

template <>
struct std::hash<NuvakLib::DataStructures::Vector2i> {
  std::size_t operator()(NuvakLib::DataStructures::Vector2i v) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
  }
};
