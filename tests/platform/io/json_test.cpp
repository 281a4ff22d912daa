#include "platform/io/json.hpp"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace plat
