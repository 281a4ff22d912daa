/*
 * Drives ControllerAppAnalytics through a real scene and reads the result from the local mobile
 * analytics SDK. Building the scene subscribes the component to the revenue notifications and
 * begins a dependency check whose answer arrives a frame later. That answer decides whether the
 * SDK is started, while revenue reporting does not wait for it. A revenue notification becomes two
 * analytics events, and a repeated scene must not double them.
 */
#include "shell/analytics/controller_app_analytics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "shell/build_settings.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

class ControllerAppAnalyticsTest : public ShellTest {
 protected:
  // Builds the scene without running a frame, so a test can look at the state before the
  // dependency check has answered.
  static void startUpScene() {
    plat::testkit::SceneBuilder("Analytics").add<ControllerAppAnalytics>().build();
  }
  static plat::LocalMobileAnalytics& analytics() { return plat::Sdk::localMobileAnalytics(); }

  // Names in the order they were sent, so comparing the whole list checks both count and order.
  static std::vector<std::string> eventNames() {
    std::vector<std::string> out;
    for (const auto& e : analytics().events()) out.push_back(e.name);
    return out;
  }
};

// Before the frame neither outcome is known and collection is off; one frame is enough for the
// answer to arrive and the SDK to start.
TEST_F(ControllerAppAnalyticsTest, TheSdkStartsOnceItsDependenciesAreAvailable) {
  startUpScene();
  EXPECT_FALSE(analytics().collectionEnabled()) << "the check reports later";
  frames(1);
  EXPECT_TRUE(analytics().collectionEnabled());
  EXPECT_EQ(analytics().startCount(), 1);
}

TEST_F(ControllerAppAnalyticsTest, AFailedCheckIsLoggedAndCollectionStaysOn) {
  // Must be set before the scene is built, because the component asks for the status as it starts
  // up.
  analytics().dependencyStatus = plat::DependencyStatus::Outdated;
  startUpScene();
  frames(1);
  // Collection is switched on for either answer; a failed check holds back just the start, so the
  // count stays 0.
  EXPECT_TRUE(analytics().collectionEnabled());
  EXPECT_EQ(analytics().startCount(), 0);
  EXPECT_TRUE(log().contains("[ControllerAppAnalytics] Could not resolve all dependencies: Outdated"));
}

TEST_F(ControllerAppAnalyticsTest, EachRevenueNotificationGivesTwoEventsWithTheSameParameters) {
  startUpScene();
  // The revenue, network and unit reach the events as value, ad_source and ad_unit_name. The last
  // field, "level_end", is in none of the six parameters.
  const plat::AdInfo info{0.0125, "SomeNetwork", "unit-7", "level_end"};
  // Pointers to the three accessor functions let one loop raise each notification. The format text
  // is not part of the notification: it follows from which of the three was raised.
  struct Case {
    plat::AdMediation::RevenuePaid& (plat::AdMediation::*event)();
    const char* format;
  };
  const Case cases[] = {{&plat::AdMediation::interstitialRevenuePaid, "Fullscreen"},
                        {&plat::AdMediation::rewardedRevenuePaid, "Rewarded Video"},
                        {&plat::AdMediation::bannerRevenuePaid, "Banner"}};
  for (const Case& c : cases) {
    // Events pile up over the cases, so the two new ones are found from the old size: with 2
    // events before the second case, they are at 2 and 3.
    const std::size_t before = analytics().events().size();
    (plat::Sdk::ads().*c.event)().invoke("unit-7", info);
    ASSERT_EQ(analytics().events().size(), before + 2) << c.format;
    const auto& first = analytics().events()[before];
    const auto& second = analytics().events()[before + 1];
    EXPECT_EQ(first.name, "ad_impression");
    EXPECT_EQ(second.name, "custom_ad_impression");
    std::vector<std::string> names;
    for (const auto& p : first.parameters) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "value", "currency"}));
    using Value = decltype(first.parameters[0].value);
    EXPECT_EQ(first.parameters[0].value, Value(std::string(BuildSettings::AdPlatform())));
    EXPECT_EQ(first.parameters[1].value, Value(std::string("SomeNetwork")));
    EXPECT_EQ(first.parameters[2].value, Value(std::string("unit-7")));
    EXPECT_EQ(first.parameters[3].value, Value(std::string(c.format)));
    EXPECT_EQ(first.parameters[4].value, Value(0.0125));
    EXPECT_EQ(first.parameters[5].value, Value(std::string("USD")));
    // Guards the loop below, which indexes both lists with the length of the first.
    ASSERT_EQ(second.parameters.size(), first.parameters.size());
    for (std::size_t i = 0; i < first.parameters.size(); ++i)
      EXPECT_EQ(second.parameters[i].value, first.parameters[i].value);
  }
}

// Both scenes are built before the check answers. A surviving duplicate would show up as a start
// count of 2, or as four event names for one notification.
TEST_F(ControllerAppAnalyticsTest, ASecondStartUpSceneLeavesOneInstanceReportingOnce) {
  startUpScene();
  startUpScene();
  frames(1);
  EXPECT_EQ(plat::findObjectsOfType<ControllerAppAnalytics>(true).size(), 1u);
  EXPECT_EQ(analytics().startCount(), 1);
  plat::Sdk::ads().interstitialRevenuePaid().invoke("u", plat::AdInfo{});
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
}

// Nothing is invoked by hand here: showing the interstitial has to raise the revenue notification
// itself. The extra frames let the load and then the showing finish.
TEST_F(ControllerAppAnalyticsTest, AShownAdvertisementIsReportedThroughTheWholeChain) {
  startUpScene();
  plat::Sdk::ads().init("k", {"r"}, {"b"}, {"i"}, false);
  frames(1);
  plat::Sdk::ads().showInterstitial();
  frames(2);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
}

}  // namespace
}  // namespace TheGame::Scripts::test
