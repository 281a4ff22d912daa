/*
 * Checks the JSON helpers: parsing with errors returned as text, compact and indented output,
 * conversion of floats, and escaping of pointer tokens. Most tests send a value through parseJson
 * or a dump function and compare the exact text, as member order, number digits and error
 * positions are all part of what is promised. Floats get the closest look: they must be written
 * with few digits and still come back bit for bit.
 */
#include "platform/io/json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace plat {
namespace {

TEST(JsonTest, KeepsMemberOrderInBothDumps) {
  const JsonParseResult parsed = parseJson(R"({"z": 1, "a": [true, null], "m": {"y": "s", "b": 2.5}})");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(dumpCompact(parsed.value), R"({"z":1,"a":[true,null],"m":{"y":"s","b":2.5}})");
  EXPECT_EQ(dumpIndented(parsed.value),
            "{\n"
            "  \"z\": 1,\n"
            "  \"a\": [\n"
            "    true,\n"
            "    null\n"
            "  ],\n"
            "  \"m\": {\n"
            "    \"y\": \"s\",\n"
            "    \"b\": 2.5\n"
            "  }\n"
            "}");
}

// Members come into being on first access through [], and their order in the output is the order
// of those accesses, not the alphabet.
TEST(JsonTest, BuiltObjectsKeepInsertionOrder) {
  Json j;
  j["keys"] = Json::array();
  j["values"] = Json::array();
  j["fileIdx"] = -1;
  j["fileName"] = "player_data";
  EXPECT_EQ(dumpCompact(j), R"({"keys":[],"values":[],"fileIdx":-1,"fileName":"player_data"})");
}

TEST(JsonTest, MalformedTextIsReportedNotThrown) {
  struct Case {
    const char* text;
    const char* where;
  };
  // Columns count from 1, and text that ends too early is reported just past its end: the second
  // case has 8 characters, so the error is at column 9. In the third, the first line is a complete
  // value and the error is the brace that follows it.
  const Case cases[] = {
      {"", "line 1, column 1"},
      {"{\"a\": 1,", "line 1, column 9"},
      {"{\"a\": 1}\n{", "line 2, column 1"},
      {"{\n  \"a\": tru\n}", "invalid literal"},
      {"[1, 2", "column 6"},
      // The library throws another exception type for these than for syntax errors.
      {"1e400", "number overflow parsing '1e400' at line 1"},
      {"{\n  \"a\": [0, -2e308]\n}", "number overflow parsing '-2e308' at line 2"},
  };
  for (const Case& c : cases) {
    JsonParseResult parsed;
    ASSERT_NO_THROW(parsed = parseJson(c.text)) << c.text;
    EXPECT_FALSE(parsed.ok()) << c.text;
    // A failed parse leaves a null value, not the part read so far.
    EXPECT_TRUE(parsed.value.is_null()) << c.text;
    EXPECT_NE(parsed.error.find(c.where), std::string::npos) << c.text << " -> " << parsed.error;
    // The library's own exception prefix must not show in the message.
    EXPECT_EQ(parsed.error.find("json.exception"), std::string::npos) << parsed.error;
  }
}

TEST(JsonTest, FloatsAreWrittenShortAndReadBackExactly) {
  struct Case {
    float value;
    const char* text;
  };
  // Whole floats keep their ".0", which marks them as floats in the text. The literal 16777217 is
  // 2^24 + 1, which no float can hold, so it is already 16777216 before the conversion.
  const Case cases[] = {
      {0.2f, "0.2"},
      {0.1f, "0.1"},
      {3.0f, "3.0"},
      {-1.5f, "-1.5"},
      {1e-45f, "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {-std::numeric_limits<float>::max(), "-3.4028235e+38"},
      {16777217.0f, "16777216.0"},
      // Its shortest digits 7.038531e-26, read as a double, round to the next float.
      {std::bit_cast<float>(0x15ae43fdu), "7.038530691851209e-26"},
  };
  const auto readBack = [](float value) {
    return floatFromJson(parseJson(dumpCompact(jsonFromFloat(value))).value);
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dumpCompact(jsonFromFloat(c.value)), c.text);
    EXPECT_EQ(readBack(c.value), c.value) << c.text;
  }
  // Finite floats of every exponent, both signs, subnormals included.
  for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 65521) {
    // The counter has 64 bits because a 32-bit one could not pass 0xffffffff and the loop would
    // not end. With steps of 65521, each exponent, which spans 2^23 patterns, is met about 128
    // times.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    const std::optional<float> back = readBack(value);
    ASSERT_TRUE(back.has_value()) << value;
    // Comparing bits also catches a zero that comes back with the wrong sign, which == would
    // accept.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), bits) << value;
  }
  // JSON has no notation for NaN or infinity, so they become null, which floatFromJson in turn
  // reads as no value.
  EXPECT_TRUE(jsonFromFloat(std::numeric_limits<float>::quiet_NaN()).is_null());
  EXPECT_TRUE(jsonFromFloat(-std::numeric_limits<float>::infinity()).is_null());
}

TEST(JsonTest, FloatIsReadFromAnyNumberThatRoundsToAFiniteFloat) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // Rounding is accepted, overflow is not: 2^64 - 1 becomes 2^64 and 1e-50 becomes 0, while 1e39
  // gives nothing. Texts, null and booleans are not converted, even when the text looks like a
  // number.
  const std::pair<Json, std::optional<float>> cases[] = {
      {0.1, 0.1f},
      {3, 3.0f},
      {-2, -2.0f},
      {18446744073709551615u, 18446744073709551615.0f},
      {1e-50, 0.0f},
      {3.4028235e38, kMax},
      {-3.4028235e38, -kMax},
      {0x1.fffffefffffffp127, kMax},   // just short of halfway to 2^128
      {0x1.ffffffp127, std::nullopt},  // halfway rounds to even: infinity
      {-0x1.ffffffp127, std::nullopt},
      {1e39, std::nullopt},
      {"1", std::nullopt},
      {nullptr, std::nullopt},
      {true, std::nullopt},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(floatFromJson(json), expected) << dumpCompact(json);
}

TEST(JsonTest, NestingDeeperThanTheLimitIsRefused) {
  const auto nested = [](std::size_t times, std::string_view open, std::string_view close) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += open;
    text += "null";
    for (std::size_t i = 0; i < times; ++i) text += close;
    return text;
  };
  struct Kind {
    std::string_view open, close;
    std::size_t levels;  // per repetition
  };
  const Kind kinds[] = {{"[", "]", 1}, {"{\"a\":", "}", 1}, {"[{\"a\":", "}]", 2}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.open);
    // Repeats each kind up to exactly the limit. The mixed kind adds two levels at a time, so 256
    // repetitions make 512 levels, and one more makes 514.
    const std::size_t times = kMaxJsonDepth / kind.levels;
    EXPECT_TRUE(parseJson(nested(times, kind.open, kind.close)).ok());
    const JsonParseResult deeper = parseJson(nested(times + 1, kind.open, kind.close));
    EXPECT_FALSE(deeper.ok());
    EXPECT_TRUE(deeper.value.is_null());
    EXPECT_NE(deeper.error.find("deeper than 512 levels"), std::string::npos) << deeper.error;
  }
  // Far past the limit the answer must be the same error; handling so many levels by recursion
  // could exhaust the stack.
  const JsonParseResult far = parseJson(nested(200000, "[", "]"));
  EXPECT_NE(far.error.find("deeper than 512 levels"), std::string::npos) << far.error;
}

TEST(JsonTest, RepeatedNamesKeepTheFirstPlaceAndTheLastValue) {
  std::string many = "{";
  for (int i = 0; i < 20; ++i) many += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  // The loop leaves a trailing comma, so the repeated names follow directly. m3 and m0 come back
  // after m19 but must keep their first places, and the new value of m0 holds a repeated name
  // itself.
  many += "\"m3\": \"again\", \"m0\": {\"x\": 1, \"x\": [2]}}";
  std::string expected = "{";
  for (int i = 0; i < 20; ++i) {
    const std::string value = i == 0 ? R"({"x":[2]})" : i == 3 ? R"("again")" : std::to_string(i);
    expected += (i == 0 ? "" : ",") + ("\"m" + std::to_string(i) + "\":") + value;
  }
  expected += "}";
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})"},
      {R"([{"k": 1, "k": 2, "k": 3}, {"k": 4}])", R"([{"k":3},{"k":4}])"},
      {many, expected},
  };
  for (const auto& [text, compact] : cases) {
    const JsonParseResult parsed = parseJson(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(dumpCompact(parsed.value), compact);
  }
}

TEST(JsonTest, InvalidUtf8IsReplacedNotThrown) {
  // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
  // one.
  const Json j = std::string(
      "a\xff"
      "b");
  std::string text;
  ASSERT_NO_THROW(text = dumpCompact(j));
  // The three bytes are the UTF-8 form of U+FFFD, the replacement character.
  EXPECT_EQ(text,
            "\"a\xef\xbf\xbd"
            "b\"");
}

TEST(JsonTest, PointerTokensEscapeTildeAndSlash) {
  // "~/" shows that the tilde has to be escaped first: done after the slash, it would also change
  // the new "~1" and give "~0~01".
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"}, {"a/b", "a~1b"}, {"~x", "~0x"}, {"~/", "~0~1"}, {"", ""}};
  for (const auto& [name, token] : cases) EXPECT_EQ(jsonPointerToken(name), token) << name;
  // The token finds the member again through a JSON pointer.
  const Json object = {{"Gun/Rope~End", 1}};
  EXPECT_EQ(object.at(Json::json_pointer("/" + jsonPointerToken("Gun/Rope~End"))), 1);
}

}  // namespace
}  // namespace plat
