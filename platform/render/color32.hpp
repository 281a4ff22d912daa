#pragma once
// An RGBA colour with 8-bit channels: the pixel format of textures.

#include <cstdint>

#include "platform/math/color.hpp"

namespace plat {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}

  /// Each channel clamped to [0, 1], scaled by 255 and rounded half to even (NaN gives 0).
  static Color32 fromColor(Color color);
  /// Each channel divided by 255.
  constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace plat
