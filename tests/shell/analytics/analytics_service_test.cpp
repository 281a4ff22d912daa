/*
 * Checks what an analytics call has become by the time it leaves the shell: the text in the
 * publisher's journal, the tokens the attribution SDK tracks, and the lines the editor handler
 * logs. The static AnalyticsService creates and loads its handlers at the first send or Load,
 * whichever comes first, and a level start then reaches both of them. Handlers and journal outlive
 * a single call, so the tests that loop over cases empty the journal or reset the whole state
 * before each case.
 */
#include "shell/analytics/analytics_service.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/analytics/analytics_editor_handler.hpp"
#include "shell/analytics/attribution_analytics_handler.hpp"
#include "shell/analytics/grennix_analytics_handler.hpp"
#include "shell/build_settings.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/startup/creative_mode_flag.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Services::Analytics::AnalyticsService;

using AnalyticsServiceTest = ShellTest;

TEST_F(AnalyticsServiceTest, ThePublisherHearsEveryCallAtTheCurrentLevel) {
  // The rewarded, inter and upgrade calls take no level, so the 3 that ends their expected text
  // comes from this value.
  CustomSceneManager::currentLevel = 3;
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  // The argument becomes part of the event name: "hook" gives rw_hook_impression and "radius"
  // gives upgrade_radius. Percentages keep one decimal even when whole, so 43 is written as 43.0.
  // The price setup event is sent on the handler itself, not through the service.
  const Case cases[] = {
      {[] { AnalyticsService::SendLevelStarted(3); }, "levelStarted 3"},
      {[] { AnalyticsService::SendLevelComplete(3, 87.5f); }, "levelCompleted 3 percentage=87.5"},
      {[] { AnalyticsService::SendLevelFailed(3, 43.0f); }, "levelFailed 3 percentage=43.0"},
      {[] { AnalyticsService::SendRewardedAdImpression("hook"); }, "rw_hook_impression 3"},
      {[] { AnalyticsService::SendRewardedSkipped("level_end_multiplier"); },
       "rw_level_end_multiplier_skipped 3"},
      {[] { AnalyticsService::SendRewardedCompleted("skip"); }, "rw_skip_completed 3"},
      {[] { AnalyticsService::SendInter("BonusRewardedClosed"); }, "inter_BonusRewardedClosed 3"},
      {[] { AnalyticsService::SendUpgradeButton("radius"); }, "upgrade_radius 3"},
      {[] { Services::Analytics::GrennixAnalyticsHandler().SendPriceSetupEvent("b"); }, "price_setup_b 3"},
  };
  for (const Case& c : cases) {
    // Emptied before the call, so the exact comparison below also fails if one call publishes
    // twice or adds a second event.
    plat::SdkJournal::resetForTests();
    c.call();
    EXPECT_EQ(publisherEvents(), std::vector<std::string>{c.expected});
  }
}

// The send comes before Load, so it has to create and load the handlers by itself, and the later
// Load must find them ready. Loading twice would raise the attribution start count to 2.
TEST_F(AnalyticsServiceTest, HandlersAreMadeAndLoadedOnceInFactoryOrder) {
  AnalyticsService::SendLevelStarted(1);
  AnalyticsService::Load();
  const auto& handlers = AnalyticsService::Handlers();
  ASSERT_EQ(handlers.size(), 2u);
  EXPECT_NE(dynamic_cast<Services::Analytics::GrennixAnalyticsHandler*>(handlers[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<GrennixHelper::AttributionAnalyticsHandler*>(handlers[1].get()), nullptr);
  EXPECT_EQ(plat::Sdk::localAttribution().startCount(), 1) << "a send before Load loads the handlers";
  EXPECT_EQ(publisherEvents(), std::vector<std::string>{"levelStarted 1"});
}

TEST_F(AnalyticsServiceTest, AttributionMarksTheStartsOfEveryTenthLevelUpToForty) {
  // Runs past 40 so that the upper end of the marked range is crossed: the publisher gets 45
  // events while attribution tracks just four.
  for (int level = 1; level <= 45; ++level) AnalyticsService::SendLevelStarted(level);
  std::vector<std::string> expected;
  for (int level : {10, 20, 30, 40}) expected.emplace_back(BuildSettings::AttributionLevelToken(level));
  EXPECT_EQ(plat::Sdk::localAttribution().trackedEvents(), expected);
  EXPECT_EQ(publisherEvents().size(), 45u);
  for (const std::string& token : expected) EXPECT_FALSE(token.empty());
  // Two levels sharing one token could not be told apart by the comparison of the lists above.
  EXPECT_NE(expected[0], expected[1]);
}

TEST_F(AnalyticsServiceTest, AttributionStartsInTheSandboxWhileCreativeModeIsOn) {
  struct Case {
    bool creative;
    plat::AttributionEnvironment environment;
    plat::AttributionLogLevel logLevel;
    const char* logged;
  };
  const Case cases[] = {
      {false, plat::AttributionEnvironment::Production, plat::AttributionLogLevel::Info, "production"},
      {true, plat::AttributionEnvironment::Sandbox, plat::AttributionLogLevel::Verbose, "sandbox"},
  };
  for (const Case& c : cases) {
    // The environment is chosen while the handlers load, and they load once, so the second case
    // needs them gone before it can see the other configuration. The flag has to be set after this
    // reset and before Load.
    resetState();
    log().clear();
    CreativeModeFlag::Set(c.creative);
    AnalyticsService::Load();
    const auto& config = plat::Sdk::localAttribution().config();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->environment, c.environment);
    EXPECT_EQ(config->logLevel, c.logLevel);
    EXPECT_TRUE(config->allowSuppressLogLevel);
    EXPECT_EQ(config->appToken, BuildSettings::AttributionAppToken());
    // Loading writes exactly one line, which is why the log is cleared beforehand and index 0 can
    // be read.
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_NE(log().lines()[0].text.find(c.logged), std::string::npos);
    EXPECT_EQ(log().lines()[0].text.find(BuildSettings::AttributionAppToken()), std::string::npos)
        << "the line names no token";
  }
}

TEST_F(AnalyticsServiceTest, TheEditorHandlerLogsEachCall) {
  Services::Analytics::AnalyticsEditorHandler handler;
  handler.Load();
  // The editor handler formats numbers differently from the publisher: 87.5 stays 87.5, but 43.0
  // is logged as 43.
  handler.SendLevelComplete(4, 87.5f);
  handler.SendLevelFailed(5, 43.0f);
  handler.SendLevelStarted(6);
  handler.SendRewardedAdImpression("hook");
  handler.SendRewardedSkipped("skip");
  handler.SendRewardedCompleted("income");
  handler.SendInter("Win");
  handler.SendUpgradeButton("radius");
  std::vector<std::string> lines;
  for (const base::LogLine& line : log().lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "AnalyticsEditor: Load", "AnalyticsEditor: Level Complete 4,87.5",
                       "AnalyticsEditor: Level Failed 5,43", "AnalyticsEditor: Level Started 6",
                       "AnalyticsEditor: Rewarded Watched: hook", "AnalyticsEditor: Rewarded Skipped: skip",
                       "AnalyticsEditor: Rewarded Completed: income", "AnalyticsEditor: Inter: Win",
                       "AnalyticsEditor: Upgrade: radius"}));
}

}  // namespace
}  // namespace TheGame::Scripts::test
