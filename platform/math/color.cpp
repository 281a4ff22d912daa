/*
 * Gives Color its bounds-checked channel access, clamped interpolation and HTML colour parsing.
 * Parsing picks its path from the first character: a leading '#' sends the rest to the hex reader,
 * and other text is looked up in a fixed name table. Both paths scale bytes of 0 to 255 to floats.
 * The output colour is written only after a full match, so a failed parse leaves it alone.
 */
#include "platform/math/color.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/math/mathf.hpp"

namespace plat {

namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// The HTML basic colour names plus a few common extended ones.
constexpr std::array<NamedColor, 23> kNames = {{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

constexpr float channel(int byte) { return static_cast<float>(byte) / 255.0f; }

std::optional<Color> parseHex(std::string_view digits) {
  const std::size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const bool shortForm = count <= 4;
  // Alpha starts at 255, so the 3 and 6 digit forms, which fill only three entries, come out
  // opaque.
  std::array<int, 4> bytes = {0, 0, 0, 255};
  const std::size_t channels = shortForm ? count : count / 2;
  for (std::size_t i = 0; i < channels; ++i) {
    if (shortForm) {
      const std::optional<int> d = hexDigit(digits[i]);
      if (!d) return std::nullopt;
      // Repeats the digit as both halves of a byte, since 17 is 0x11: '8' becomes 136, which is
      // 0x88, and 'f' becomes 255.
      bytes[i] = *d * 17;
    } else {
      const std::optional<int> high = hexDigit(digits[2 * i]);
      const std::optional<int> low = hexDigit(digits[2 * i + 1]);
      if (!high || !low) return std::nullopt;
      bytes[i] = *high * 16 + *low;
    }
  }
  return Color{channel(bytes[0]), channel(bytes[1]), channel(bytes[2]), channel(bytes[3])};
}

}  // namespace

// Reuses the mutable overload; the reference it returns is only read, so a const object is not
// modified.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

float& Color::operator[](int index) {
  switch (index) {
    case 0:
      return r;
    case 1:
      return g;
    case 2:
      return b;
    case 3:
      return a;
    default:
      throw std::out_of_range("Color::operator[]: index " + std::to_string(index) + " is not 0 to 3");
  }
}

Color Color::lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, Mathf::clamp01(t)); }

bool Color::tryParseHtmlString(std::string_view text, Color& color) {
  // The empty test must come first, because front() on an empty view is undefined. A '#' commits
  // to hex: "#teal" fails on 't' and is not tried as a name.
  if (!text.empty() && text.front() == '#') {
    const std::optional<Color> parsed = parseHex(text.substr(1));
    if (!parsed) return false;
    color = *parsed;
    return true;
  }
  for (const NamedColor& named : kNames) {
    if (equalsIgnoringCase(text, named.name)) {
      // The table entries leave the top byte zero, so the red shift needs no mask.
      color = {channel(static_cast<int>(named.rgb >> 16)), channel(static_cast<int>((named.rgb >> 8) & 0xFF)),
               channel(static_cast<int>(named.rgb & 0xFF)), 1.0f};
      return true;
    }
  }
  return false;
}

}  // namespace plat
