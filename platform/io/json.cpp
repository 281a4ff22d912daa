#include "platform/io/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/io/detail/json_dom_builder.hpp"

namespace plat {

namespace {

// " at line L, column C" of a byte position, for errors whose text has none.
std::string placeOf(std::string_view text, std::size_t position) {
  const std::string_view before = text.substr(0, std::min(position, text.size()));
  const std::size_t lineStart = before.rfind('\n');
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const std::size_t column =
      lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
  return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The float nearest to a double; none when that is an infinity.
std::optional<float> narrowToFloat(double wide) {
  // Halfway between the largest float and 2^128; from there on a double rounds
  // to an infinity. The shortest form of the largest float (3.4028235e+38)
  // lies above the largest float itself, below this.
  constexpr double kHalfwayToInfinity = 0x1.ffffffp127;
  if (!(std::fabs(wide) < kHalfwayToInfinity)) return std::nullopt;
  constexpr float kMax = std::numeric_limits<float>::max();
  if (std::fabs(wide) > static_cast<double>(kMax)) return wide > 0 ? kMax : -kMax;
  return static_cast<float>(wide);
}

}  // namespace

Json jsonFromFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr;
  *end = '\0';
  const double shortest = std::strtod(buffer, nullptr);
  // The shortest digits name the float, but read as a double and rounded to a
  // float a few of them land one step off (7.038531e-26); those are written
  // in full.
  if (narrowToFloat(shortest) == value) return shortest;
  return static_cast<double>(value);
}

std::optional<float> floatFromJson(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  return narrowToFloat(value.get<double>());
}

JsonParseResult parseJson(std::string_view text) {
  JsonParseResult result;
  detail::JsonDomBuilder builder(result.value, kMaxJsonDepth);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
    result.value = nullptr;
    result.error = builder.error();
    if (builder.errorPosition() > 0 && result.error.find(" line ") == std::string::npos)
      result.error += placeOf(text, builder.errorPosition());
  }
  return result;
}

std::string dumpCompact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string dumpIndented(const Json& value) {
  return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string jsonPointerToken(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace plat
