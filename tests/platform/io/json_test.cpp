#include "platform/io/json.hpp"

#include <gtest/gtest.h>

#include <limits>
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
  const Case cases[] = {
      {"", "line 1, column 1"},
      {"{\"a\": 1,", "line 1, column 9"},
      {"{\"a\": 1}\n{", "line 2, column 1"},
      {"{\n  \"a\": tru\n}", "invalid literal"},
      {"[1, 2", "column 6"},
  };
  for (const Case& c : cases) {
    JsonParseResult parsed;
    ASSERT_NO_THROW(parsed = parseJson(c.text)) << c.text;
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_TRUE(parsed.value.is_null()) << c.text;
    EXPECT_NE(parsed.error.find(c.where), std::string::npos) << c.text << " -> " << parsed.error;
    EXPECT_EQ(parsed.error.find("json.exception"), std::string::npos) << parsed.error;
  }
}

TEST(JsonTest, FloatsAreWrittenShortAndReadBackExactly) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.2f, "0.2"},
      {0.1f, "0.1"},
      {3.0f, "3.0"},
      {-1.5f, "-1.5"},
      {1e-45f, "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {16777217.0f, "16777216.0"},
  };
  for (const Case& c : cases) {
    const Json j = jsonFromFloat(c.value);
    EXPECT_EQ(dumpCompact(j), c.text);
    EXPECT_EQ(static_cast<float>(parseJson(dumpCompact(j)).value.get<double>()), c.value) << c.text;
  }
  for (float v = -1000.0f; v < 1000.0f; v += 0.37f) {
    ASSERT_EQ(static_cast<float>(parseJson(dumpCompact(jsonFromFloat(v))).value.get<double>()), v);
  }
  EXPECT_TRUE(jsonFromFloat(std::numeric_limits<float>::quiet_NaN()).is_null());
  EXPECT_TRUE(jsonFromFloat(-std::numeric_limits<float>::infinity()).is_null());
}

TEST(JsonTest, InvalidUtf8IsReplacedNotThrown) {
  const Json j = std::string(
      "a\xff"
      "b");
  std::string text;
  ASSERT_NO_THROW(text = dumpCompact(j));
  EXPECT_EQ(text,
            "\"a\xef\xbf\xbd"
            "b\"");
}

TEST(JsonTest, PointerTokensEscapeTildeAndSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"}, {"a/b", "a~1b"}, {"~x", "~0x"}, {"~/", "~0~1"}, {"", ""}};
  for (const auto& [name, token] : cases) EXPECT_EQ(jsonPointerToken(name), token) << name;
  // The token finds the member again through a JSON pointer.
  const Json object = {{"Gun/Rope~End", 1}};
  EXPECT_EQ(object.at(Json::json_pointer("/" + jsonPointerToken("Gun/Rope~End"))), 1);
}

}  // namespace
}  // namespace plat
