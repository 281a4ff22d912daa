// The attribution, mobile analytics, store review and haptics stand-ins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/sdk_journal.hpp"
#include "tests/platform/sdk/sdk_test.hpp"

namespace plat::test {
namespace {

using LocalStandInsTest = SdkTest;

// The real token and event stay readable through config() and trackedEvents(), while the journal
// gets "<redacted>" in their place. The other start values are journaled as they are, the enums as
// lower-case words.
TEST_F(LocalStandInsTest, AttributionKeepsItsStartAndEventsAndJournalsNoToken) {
  LocalAttribution& attribution = Sdk::localAttribution();
  attribution.start({"apptoken1234", AttributionEnvironment::Sandbox, AttributionLogLevel::Verbose, true});
  attribution.trackEvent("abc123");
  ASSERT_TRUE(attribution.config());
  EXPECT_EQ(attribution.config()->appToken, "apptoken1234");
  EXPECT_EQ(attribution.trackedEvents(), std::vector<std::string>{"abc123"});
  const auto entries = SdkJournal::entriesOf("attribution");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].data, (Json{{"appToken", "<redacted>"},
                                   {"environment", "sandbox"},
                                   {"logLevel", "verbose"},
                                   {"allowSuppressLogLevel", true}}));
  EXPECT_EQ(entries[1].data["eventToken"], "<redacted>");
}

TEST_F(LocalStandInsTest, TheDependencyCheckReportsTheScriptedStatusLater) {
  LocalMobileAnalytics& analytics = Sdk::localMobileAnalytics();
  analytics.dependencyStatus = DependencyStatus::Missing;
  std::vector<DependencyStatus> reported;
  analytics.checkDependencies([&](DependencyStatus status) { reported.push_back(status); });
  // Changed between the request and its callback: the status is taken when checkDependencies is
  // called, so the callback still reports Missing.
  analytics.dependencyStatus = DependencyStatus::Available;
  // The callback does not run inside checkDependencies. It holds a reference to `reported`, so the
  // frame that delivers it has to run before this test returns.
  EXPECT_TRUE(reported.empty());
  frames(1);
  EXPECT_EQ(reported, std::vector<DependencyStatus>{DependencyStatus::Missing}) << "as scripted when asked";
  EXPECT_EQ(toString(DependencyStatus::Missing), "Missing");

  analytics.logEvent("ad_impression", {{"value", 0.5}, {"currency", std::string("USD")}});
  ASSERT_EQ(analytics.events().size(), 1u);
  EXPECT_EQ(SdkJournal::entriesOf("mobileAnalytics").back().data,
            (Json{{"name", "ad_impression"}, {"parameters", {{"value", 0.5}, {"currency", "USD"}}}}));
}

TEST_F(LocalStandInsTest, ReviewFlowsCompleteNextFrameWithTheirErrorCodes) {
  LocalStoreReview& review = Sdk::localStoreReview();
  struct Case {
    int requestError;
    int launchError;
    int expectedLaunchError;
  };
  // {0, 7, 7}: the request succeeds and the launch passes on its own error 7. {3, 0, -1}: the
  // request failed with 3, so the launch gives -1 although launchError is 0.
  for (const Case c : {Case{0, 0, 0}, Case{0, 7, 7}, Case{3, 0, -1}}) {
    review.requestError = c.requestError;
    review.launchError = c.launchError;
    const auto request = review.requestReviewFlow();
    // Even a flow with no error is unfinished on return, so callers have to wait for isDone()
    // before reading the error.
    EXPECT_FALSE(request->isDone());
    frames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), c.requestError);
    // The launch takes the finished request and decides by its error, so the request must be done
    // first.
    const auto launch = review.launchReviewFlow(*request);
    frames(1);
    ASSERT_TRUE(launch->isDone());
    EXPECT_EQ(launch->error(), c.expectedLaunchError) << "a failed request cannot be launched";
  }
}

TEST_F(LocalStandInsTest, ReviewFlowsTakeTheSetNumberOfFramesAndAreJournaled) {
  LocalStoreReview& review = Sdk::localStoreReview();
  for (const int set : {0, 1, 3}) {
    // Clears the calls of the previous round; the list compared below holds the four of one round
    // only.
    SdkJournal::resetForTests();
    review.frames = set;
    review.launchError = 5;
    // A setting of 0 still takes one frame, so a flow does not finish within the call that starts
    // it.
    const int expected = set < 1 ? 1 : set;
    const auto request = review.requestReviewFlow();
    // Looks at each frame before the last: with 3 set, after frames 1 and 2; with 0 or 1 the loop
    // does not run.
    for (int f = 1; f < expected; ++f) {
      frames(1);
      EXPECT_FALSE(request->isDone()) << set << " frames, after " << f;
    }
    frames(1);
    ASSERT_TRUE(request->isDone()) << set;
    const auto launch = review.launchReviewFlow(*request);
    // The launch takes the same number of frames as the request, counted from its own call.
    frames(expected);
    ASSERT_TRUE(launch->isDone()) << set;
    EXPECT_EQ(launch->error(), 5);
    EXPECT_EQ(SdkJournal::callsOf("storeReview"),
              (std::vector<std::string>{"requestReviewFlow", "requestReviewFlowDone", "launchReviewFlow",
                                        "launchReviewFlowDone"}));
    // The last entry is launchReviewFlowDone, so the error is journaled on completion, not at the
    // launch.
    EXPECT_EQ(SdkJournal::entriesOf("storeReview").back().data, (Json{{"error", 5}}));
  }
}

TEST_F(LocalStandInsTest, HapticsAreOffUnlessSaidAndRecordEveryPulse) {
  LocalHaptics& haptics = Sdk::localHaptics();
  EXPECT_FALSE(haptics.isSupported());
  EXPECT_FALSE(haptics.runningOnAndroid());
  // A pulse is recorded even while isSupported() is false, so a test sees what the game asked for
  // without switching support on. The journal names HeavyImpact "heavy".
  haptics.play(HapticType::HeavyImpact);
  EXPECT_EQ(haptics.played(), std::vector<HapticType>{HapticType::HeavyImpact});
  EXPECT_EQ(SdkJournal::entriesOf("haptics").back().data["type"], "heavy");
}

}  // namespace
}  // namespace plat::test
