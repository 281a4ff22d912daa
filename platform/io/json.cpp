#include "platform/io/json.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plat {

Json jsonFromFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr;
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

JsonParseResult parseJson(std::string_view text) {
  JsonParseResult result;
  try {
    result.value = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    result.value = nullptr;
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    const std::string_view what = e.what();
    const std::size_t end = what.find("] ");
    result.error = std::string(end == std::string_view::npos ? what : what.substr(end + 2));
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
