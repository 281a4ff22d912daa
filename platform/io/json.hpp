#pragma once
// JSON text for saved and authored data. Objects keep their members in
// insertion order, so written files read the way they were built.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

using Json = nlohmann::ordered_json;

/// How deeply arrays and objects may nest in a parsed text. Deeper text is
/// refused: the library's copies, dumps and comparisons recurse per level.
inline constexpr std::size_t kMaxJsonDepth = 512;

/// The outcome of a parse: the value, or an error text (line and column
/// included) and a null value.
struct JsonParseResult {
  Json value;
  std::string error;

  bool ok() const { return error.empty(); }
};

/// A float as a JSON number that floatFromJson reads back as the same float,
/// with the fewest digits that do (0.2, not 0.20000000298023224); null for NaN
/// and infinities.
Json jsonFromFloat(float value);

/// The float nearest to a JSON number, so that whatever jsonFromFloat wrote
/// reads back as the same float; none for a value that is not a number or that
/// lies beyond the float range (would round to an infinity).
std::optional<float> floatFromJson(const Json& value);

/// Parses a whole text in time linear in its length; malformed JSON, a number
/// beyond the double range and nesting deeper than kMaxJsonDepth are reported
/// in the result, never thrown. A member name given twice keeps its first
/// place and its last value.
JsonParseResult parseJson(std::string_view text);

/// One line, no blanks. Invalid UTF-8 in strings is written as U+FFFD rather
/// than failing the whole dump.
std::string dumpCompact(const Json& value);

/// Human-readable: members on their own lines, indented by two spaces.
std::string dumpIndented(const Json& value);

/// A member name as one token of a JSON pointer ("a/b~c" -> "a~1b~0c"), for
/// messages that name a member.
std::string jsonPointerToken(std::string_view name);

}  // namespace plat
