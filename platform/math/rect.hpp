#pragma once
// A 2D axis-aligned rectangle from a corner (x, y) and a size; min is included,
// max excluded.

#include "platform/math/vector2.hpp"

namespace plat {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect minMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }

  /// True when xMin <= p.x < xMax and yMin <= p.y < yMax.
  bool contains(Vector2 point) const;
  /// True when the interiors meet (touching edges do not overlap).
  bool overlaps(const Rect& other) const;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace plat
