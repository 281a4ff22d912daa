#pragma once
// JSON text for saved and authored data. Objects keep their members in
// insertion order, so written files read the way they were built.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace plat {

using Json = nlohmann::ordered_json;

/// The outcome of a parse: the value, or an error text (line and column
/// included) and a null value.
struct JsonParseResult {
  Json value;
  std::string error;

  bool ok() const { return error.empty(); }
};

/// A float as the JSON number with the fewest digits that reads back as the
/// same float (0.2, not 0.20000000298023224); null for NaN and infinities.
Json jsonFromFloat(float value);

/// Parses a whole text; malformed JSON is reported in the result, never thrown.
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
