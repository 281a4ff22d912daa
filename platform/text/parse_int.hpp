#pragma once
// Checked decimal integer parsing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

/// A 32-bit signed decimal integer: optional white space (space, tab, line feed,
/// vertical tab, form feed, carriage return) around an optional '+' or '-' and at
/// least one digit. Anything else, or a value outside the int32 range, gives none.
std::optional<std::int32_t> tryParseInt32(std::string_view text);

}  // namespace plat
