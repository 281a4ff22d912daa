/*
 * Integer grid vector whose arithmetic is routed through three small wrapping helpers, so it can
 * run in constant expressions, where signed overflow would not compile. The compound operators do
 * the work and most binary operators call them on a copy.
 */
#pragma once
// A 2D vector of ints (grid cells, pixel sizes). Arithmetic wraps around on
// overflow, as 32-bit two's complement does, instead of being undefined.

#include <cstdint>

#include "platform/math/vector2.hpp"

namespace plat {

namespace detail {
constexpr int wrapAdd(int a, int b) {
  // Unsigned sums are defined modulo 2^32, and the cast back reads the same bits as signed:
  // 2147483647 + 1 gives -2147483648.
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int wrapSub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int wrapMul(int a, int b) {
  // Only the low 32 bits of the product survive, so 65536 * 65536 gives 0.
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
}  // namespace detail

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  /// Component by index 0 or 1; other indices throw std::out_of_range.
  int operator[](int index) const;
  int& operator[](int index);

  float magnitude() const;
  // Can wrap to a wrong or negative value: x = 46341, y = 0 gives -2147479015. magnitude() works
  // in double and does not have this limit.
  constexpr int sqrMagnitude() const { return detail::wrapAdd(detail::wrapMul(x, x), detail::wrapMul(y, y)); }

  static float distance(Vector2Int a, Vector2Int b);
  static constexpr Vector2Int scale(Vector2Int a, Vector2Int b) {
    return {detail::wrapMul(a.x, b.x), detail::wrapMul(a.y, b.y)};
  }
  static constexpr Vector2Int min(Vector2Int a, Vector2Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2Int max(Vector2Int a, Vector2Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  /// Per component, with the guards of Mathf (NaN gives 0, out of range saturates).
  static Vector2Int roundToInt(Vector2 v);
  static Vector2Int floorToInt(Vector2 v);
  static Vector2Int ceilToInt(Vector2 v);

  // Implicit, so an int vector can be passed where a Vector2 is expected. Beyond 2^24 a float
  // cannot hold every int: 16777217 becomes 16777216.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  constexpr Vector2Int& operator+=(Vector2Int o) {
    return *this = {detail::wrapAdd(x, o.x), detail::wrapAdd(y, o.y)};
  }
  constexpr Vector2Int& operator-=(Vector2Int o) {
    return *this = {detail::wrapSub(x, o.x), detail::wrapSub(y, o.y)};
  }
  constexpr Vector2Int& operator*=(int d) { return *this = {detail::wrapMul(x, d), detail::wrapMul(y, d)}; }

  // Exact per component, unlike the tolerant comparison of Vector2.
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

// a is a by-value copy, so the caller's vector is not changed by the compound operator.
constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return a += b; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return a -= b; }
// Subtracting from 0 with wrapping keeps -2147483648 defined; it negates to itself.
constexpr Vector2Int operator-(Vector2Int a) { return {detail::wrapSub(0, a.x), detail::wrapSub(0, a.y)}; }
constexpr Vector2Int operator*(Vector2Int a, int d) { return a *= d; }
constexpr Vector2Int operator*(int d, Vector2Int a) { return a *= d; }

}  // namespace plat
