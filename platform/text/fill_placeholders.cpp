/*
 * Substitutes one parameter at a time in a copy: "%s/%s" with 2 and 5 becomes "2/%s", then "2/5".
 */
#include "platform/text/fill_placeholders.hpp"

namespace plat {

std::string fillPlaceholders(std::string_view text, std::span<const std::string> parameters) {
  std::string result(text);
  for (const std::string& parameter : parameters) {
    const std::size_t at = result.find("%s");
    if (at == std::string::npos) break;
    result.replace(at, 2, parameter);
  }
  return result;
}

}  // namespace plat
