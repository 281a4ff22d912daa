/*
 * Checks the local publisher analytics in both directions. Events going out are read back from
 * SdkJournal under "publisher"; remote values coming in are read from a remote_config.json that a
 * test writes into the data folder. The file must be in place before the first remote read,
 * because its outcome is kept until Sdk::resetForTests(). SdkTest makes that reset and supplies an
 * empty folder, so no test sees another's values.
 */
#include "platform/sdk/local_publisher_analytics.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/sdk/sdk_journal.hpp"
#include "tests/platform/sdk/sdk_test.hpp"

namespace plat::test {
namespace {

class LocalPublisherAnalyticsTest : public SdkTest {
 protected:
  // Lands where the SDK looks, since SetUp passes the same data folder to
  // Files::setPersistentDataPath.
  void writeRemote(const std::string& json) const { writeFile(data.path() / "remote_config.json", json); }
  static LocalPublisherAnalytics& sdk() { return Sdk::localPublisher(); }
};

TEST_F(LocalPublisherAnalyticsTest, EventsAreJournaledWithTheirValues) {
  sdk().levelCompleted(3, {{"percentage", 87.5}});
  sdk().customEvent("inter_Win", 3, {});
  sdk().transaction("coins", 4, -100, 20, "hook");
  const auto entries = SdkJournal::entriesOf("publisher");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].call, "levelCompleted");
  EXPECT_EQ(entries[0].data, (Json{{"level", 3}, {"parameters", {{"percentage", 87.5}}}}));
  EXPECT_EQ(entries[1].data["name"], "inter_Win");
  EXPECT_EQ(
      entries[2].data,
      (Json{{"type", "coins"}, {"level", 4}, {"amount", -100}, {"finalAmount", 20}, {"source", "hook"}}));
}

TEST_F(LocalPublisherAnalyticsTest, RemoteValuesConvertOrGiveTheDefault) {
  writeRemote(R"({"int": 4, "intText": " 12 ", "intWhole": 7.0, "intHalf": 2.5, "intBig": 3000000000,
    "intWord": "two", "long": 3000000000, "longText": "-5", "float": 0.25, "floatText": "1.5", "floatHuge": 1e300,
    "floatWord": "x", "boolTrue": true, "boolText": "false", "boolNumber": 1, "text": "3,1,2", "number": 12,
    "object": {"a": [1, 2]}, "nothing": null})");
  EXPECT_EQ(sdk().remoteInt("int", -1), 4);
  EXPECT_EQ(sdk().remoteInt("intText", -1), 12);
  EXPECT_EQ(sdk().remoteInt("intWhole", -1), 7);
  // A fraction is not rounded: 2.5 gives the default, while the whole 7.0 above converts.
  EXPECT_EQ(sdk().remoteInt("intHalf", -1), -1);
  // 3000000000 is above the int32 maximum of 2147483647, so it gives the default instead of
  // wrapping; remoteLong reads the same number in full.
  EXPECT_EQ(sdk().remoteInt("intBig", -1), -1);
  EXPECT_EQ(sdk().remoteInt("intWord", -1), -1);
  EXPECT_EQ(sdk().remoteInt("absent", -1), -1);
  EXPECT_EQ(sdk().remoteLong("long", -1), 3000000000);
  EXPECT_EQ(sdk().remoteLong("longText", -1), -5);
  EXPECT_EQ(sdk().remoteFloat("float", -1.0f), 0.25f);
  EXPECT_EQ(sdk().remoteFloat("floatText", -1.0f), 1.5f);
  // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so the default comes
  // back rather than infinity.
  EXPECT_EQ(sdk().remoteFloat("floatHuge", -1.0f), -1.0f);
  EXPECT_EQ(sdk().remoteFloat("floatWord", -1.0f), -1.0f);
  EXPECT_TRUE(sdk().remoteBool("boolTrue", false));
  EXPECT_FALSE(sdk().remoteBool("boolText", true));
  // A number is not taken as a bool. Asking with both defaults proves it, as 1 read as true would
  // pass the first check alone.
  EXPECT_TRUE(sdk().remoteBool("boolNumber", true));
  EXPECT_FALSE(sdk().remoteBool("boolNumber", false));
  EXPECT_EQ(sdk().remoteString("text", "d"), "3,1,2");
  EXPECT_EQ(sdk().remoteString("number", "d"), "12");
  // Values that are not text come back as compact JSON, but null counts as absent.
  EXPECT_EQ(sdk().remoteString("object", "d"), R"({"a":[1,2]})");
  EXPECT_EQ(sdk().remoteString("nothing", "d"), "d");
  // A value that cannot be converted falls back without a log line.
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(LocalPublisherAnalyticsTest, AMissingFileIsQuietAndABrokenOneIsLogged) {
  EXPECT_EQ(sdk().remoteInt("a", 3), 3);
  EXPECT_TRUE(log().lines().empty());
  // The first text breaks off inside the object; the second is valid JSON but an array. Both end
  // in the same message.
  for (const char* text : {"{\"a\": ", "[1, 2]"}) {
    // Drops the outcome of the previous read; otherwise the new text would not be looked at.
    Sdk::resetForTests();
    log().clear();
    writeRemote(text);
    EXPECT_EQ(sdk().remoteInt("a", 3), 3);
    EXPECT_EQ(sdk().remoteString("b", "x"), "x");
    EXPECT_EQ(log().count("remote_config.json is not a JSON object"), 1) << text << ": read once";
  }
}

}  // namespace
}  // namespace plat::test
