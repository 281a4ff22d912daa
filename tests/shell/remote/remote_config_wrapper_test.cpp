/*
 * Checks how values from the remote config file replace the built-in defaults. Two kinds are
 * covered: single values, which are read together at the first use and then kept, and the upgrade
 * tables, which are read and checked at each call and ignored as a whole if one of them is faulty.
 * A test writes the file and calls a getter, and it resets the SDK when it replaces a file that
 * has already been read.
 */
#include "shell/remote/remote_config_wrapper.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using GrennixHelper::RemoteConfigWrapper;

using RemoteConfigWrapperTest = ShellTest;

TEST_F(RemoteConfigWrapperTest, WithoutRemoteValuesEveryDefaultHolds) {
  EXPECT_EQ(RemoteConfigWrapper::FirstLaunchInterLevel(), 2);
  EXPECT_TRUE(RemoteConfigWrapper::FailInter());
  EXPECT_TRUE(RemoteConfigWrapper::RetryInter());
  EXPECT_TRUE(RemoteConfigWrapper::WinInter());
  EXPECT_EQ(RemoteConfigWrapper::FailInterInterval(), 120.0f);
  EXPECT_EQ(RemoteConfigWrapper::RetryInterInterval(), 120.0f);
  EXPECT_EQ(RemoteConfigWrapper::WinInterInterval(), 45.0f);
  EXPECT_EQ(RemoteConfigWrapper::BonusRewardedClosedInterInterval(), 45.0f);
  EXPECT_EQ(RemoteConfigWrapper::RateUsLevel(), 2);
  EXPECT_EQ(RemoteConfigWrapper::LevelOrder(), "");
  EXPECT_FALSE(RemoteConfigWrapper::RemoteUpgradeSettings());
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(RemoteConfigWrapperTest, RemoteValuesReplaceTheDefaultsWhenTheyConvert) {
  // Text is converted where it can be: "12" gives 12, "3" gives 3 and "false" gives false. A null,
  // or a text such as "abc" for a number, leaves the default in place.
  writeRemoteConfig(
      R"({"first_launch_inter_level": 4, "show_inter_at_fail": false, "show_inter_at_retry": "false",
    "show_inter_at_win": 1, "fail_inter_interval": 30.5, "retry_inter_interval": "abc",
    "win_inter_interval": "12", "bonus_closed_inter_interval": null, "rate_us_level": "3",
    "level_order": "3,1,2"})");
  EXPECT_EQ(RemoteConfigWrapper::FirstLaunchInterLevel(), 4);
  EXPECT_FALSE(RemoteConfigWrapper::FailInter());
  EXPECT_FALSE(RemoteConfigWrapper::RetryInter());
  EXPECT_TRUE(RemoteConfigWrapper::WinInter()) << "a number is no bool";
  EXPECT_EQ(RemoteConfigWrapper::FailInterInterval(), 30.5f);
  EXPECT_EQ(RemoteConfigWrapper::RetryInterInterval(), 120.0f) << "not a number";
  EXPECT_EQ(RemoteConfigWrapper::WinInterInterval(), 12.0f);
  EXPECT_EQ(RemoteConfigWrapper::BonusRewardedClosedInterInterval(), 45.0f);
  EXPECT_EQ(RemoteConfigWrapper::RateUsLevel(), 3);
  EXPECT_EQ(RemoteConfigWrapper::LevelOrder(), "3,1,2");
}

TEST_F(RemoteConfigWrapperTest, TheTenValuesAreKeptFromTheirFirstUse) {
  writeRemoteConfig(R"({"rate_us_level": 5, "win_inter_interval": 10})");
  EXPECT_EQ(RemoteConfigWrapper::RateUsLevel(), 5);
  // Both the file and the SDK are renewed, so the old values can come only from the wrapper.
  // WinInterInterval was not asked for before the change and still gives 10, because the first use
  // of one value reads the others too.
  writeRemoteConfig(R"({"rate_us_level": 7, "win_inter_interval": 20})");
  plat::Sdk::resetForTests();
  EXPECT_EQ(RemoteConfigWrapper::RateUsLevel(), 5);
  EXPECT_EQ(RemoteConfigWrapper::WinInterInterval(), 10.0f) << "read together with the first";
}

TEST_F(RemoteConfigWrapperTest, ABrokenRemoteFileGivesTheDefaults) {
  // The closing brace is missing, so the whole file is refused and not even the readable 5 is
  // used.
  writeRemoteConfig(R"({"rate_us_level": 5)");
  EXPECT_EQ(RemoteConfigWrapper::RateUsLevel(), 2);
  EXPECT_TRUE(log().contains("remote_config.json is not a JSON object"));
}

// A table may have one price fewer than it has values, as with three hook values and two costs, or
// just as many, as with the radius. The unknown key "comment" must not spoil the rest.
constexpr const char* kTables = R"({"hookValues": [1, 2, 3], "hookCosts": [100, 200],
  "incomeValues": [1, 1.5], "incomeCosts": [50], "radiusValues": [1.5, 2.0, 2.5], "radiusCosts": [10, 20, 30],
  "comment": "ignored"})";

TEST_F(RemoteConfigWrapperTest, CompleteUpgradeTablesAreReadAtEveryCall) {
  writeRemoteConfig(std::string(R"({"upgrade_prices": )") + kTables + "}");
  const auto settings = RemoteConfigWrapper::RemoteUpgradeSettings();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->hookValues, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(settings->hookCosts, (std::vector<std::int32_t>{100, 200}));
  EXPECT_EQ(settings->incomeValues, (std::vector<float>{1.0f, 1.5f}));
  EXPECT_EQ(settings->incomeCosts, (std::vector<std::int32_t>{50}));
  EXPECT_EQ(settings->radiusValues, (std::vector<float>{1.5f, 2.0f, 2.5f}));
  EXPECT_EQ(settings->radiusCosts, (std::vector<std::int32_t>{10, 20, 30}));

  // The same tables as the text of a JSON string, as a remote service sends them.
  plat::Json asString{{"upgrade_prices", plat::dumpCompact(plat::parseJson(kTables).value)}};
  writeRemoteConfig(plat::dumpCompact(asString));
  // Renews what the SDK has read, so that the call below parses the string form and not the object
  // from before.
  plat::Sdk::resetForTests();
  EXPECT_EQ(RemoteConfigWrapper::RemoteUpgradeSettings(), settings);
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(RemoteConfigWrapperTest, IncompleteUpgradeTablesAreIgnored) {
  struct Case {
    std::string tables;
    const char* logged;
  };
  // The number in brackets in a message is the zero-based index of the bad entry. Three hook
  // values need at least two prices, so one is refused. 1e300 is a valid JSON number but too large
  // for a float, and 3000000000 exceeds the 32-bit maximum of 2147483647. The first case is a JSON
  // string whose content breaks off, so the file itself parses but the tables inside the string do
  // not.
  const Case cases[] = {
      {R"("{\"hookValues\": [1,")", "upgrade_prices ignored"},
      {"[1, 2]", "not a JSON object"},
      {R"({"hookValues": [1, 2], "hookCosts": [5], "incomeValues": [1], "incomeCosts": [],
           "radiusValues": [1]})",
       "\"radiusCosts\" is missing"},
      {R"({"hookValues": [], "hookCosts": [], "incomeValues": [1], "incomeCosts": [], "radiusValues": [1],
           "radiusCosts": []})",
       "\"hookValues\" is empty"},
      {R"({"hookValues": [1, 2, 3], "hookCosts": [5], "incomeValues": [1], "incomeCosts": [], "radiusValues": [1],
           "radiusCosts": []})",
       "\"hookCosts\" has 1 prices for 3 levels"},
      {R"({"hookValues": [1, 2.5], "hookCosts": [5], "incomeValues": [1], "incomeCosts": [], "radiusValues": [1],
           "radiusCosts": []})",
       "\"hookValues\"[1] is not a 32-bit integer"},
      {R"({"hookValues": [1], "hookCosts": [], "incomeValues": ["x"], "incomeCosts": [], "radiusValues": [1],
           "radiusCosts": []})",
       "\"incomeValues\"[0] is not a number"},
      {R"({"hookValues": [1], "hookCosts": 5, "incomeValues": [1], "incomeCosts": [], "radiusValues": [1],
           "radiusCosts": []})",
       "\"hookCosts\" is not an array"},
      {R"({"hookValues": [1], "hookCosts": [], "incomeValues": [1], "incomeCosts": [], "radiusValues": [1e300],
           "radiusCosts": []})",
       "\"radiusValues\"[0] is out of range"},
      {R"({"hookValues": [1], "hookCosts": [], "incomeValues": [1], "incomeCosts": [], "radiusValues": [1],
           "radiusCosts": [3000000000]})",
       "\"radiusCosts\"[0] is not a 32-bit integer"},
  };
  for (const Case& c : cases) {
    writeRemoteConfig(R"({"upgrade_prices": )" + c.tables + "}");
    // The wrapper does not keep the tables, so renewing the SDK is enough to have the next case
    // read.
    plat::Sdk::resetForTests();
    log().clear();
    EXPECT_FALSE(RemoteConfigWrapper::RemoteUpgradeSettings()) << c.tables;
    EXPECT_TRUE(log().contains(c.logged)) << c.tables;
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
