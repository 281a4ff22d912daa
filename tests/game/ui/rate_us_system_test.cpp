// The store-review prompt: offered on the configured level when play begins,
// through the review stand-in's request and launch.

#include "game/ui/rate_us_system.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/sdk.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "shell/remote/remote_config_wrapper.hpp"
#include "tests/game/screens_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using States = LevelController::States;

class RateUsSystemTest : public ScreensTest {
 protected:
  // The journal keeps the calls in order, so comparing the whole list checks both which steps ran
  // and their sequence.
  static std::vector<std::string> ReviewCalls() { return plat::SdkJournal::callsOf("storeReview"); }
};

TEST_F(RateUsSystemTest, TheConfiguredLevelAsksForAReviewWhenPlayBegins) {
  struct Case {
    const char* remote;  // "rate_us_level", or none for the default 2
    int level;
    bool asks;
  };
  // The level must match exactly: with the default of 2, levels 1 and 3 do not ask. A remote 4
  // replaces the default, so level 2 stops asking.
  for (const Case c : {Case{nullptr, 2, true}, Case{nullptr, 1, false}, Case{nullptr, 3, false},
                       Case{"4", 4, true}, Case{"4", 2, false}}) {
    SCOPED_TRACE(c.level);
    // The file outlives a case, so it is removed first; otherwise a row without a remote value
    // would not test the default.
    std::filesystem::remove(data.path() / "remote_config.json");
    if (c.remote != nullptr) WriteRemoteConfig({{"rate_us_level", std::stoi(c.remote)}});
    // The configuration is in place before both resets, so the new values are the ones read.
    // Earlier calls must be gone too: the first row makes four, the second expects none.
    plat::Sdk::resetForTests();
    GrennixHelper::RemoteConfigWrapper::ResetForTests();
    log().clear();
    LoadScreens(true, c.level);
    // The choice is already made when the level has loaded; the request itself waits for play to
    // begin.
    EXPECT_EQ(SystemOf<Other::RateUsSystem>().active, c.asks);
    EXPECT_EQ(log().contains("[RateUsSystem] Show rate us"), c.asks);
    frames(5);
    EXPECT_TRUE(ReviewCalls().empty()) << "nothing while the start screen shows";
    GoTo(States::Game);
    frames(3);
    EXPECT_EQ(log().contains("[Android InApp Review] Show"), c.asks);
    EXPECT_EQ(log().contains("Show Review"), c.asks);
    if (c.asks) {
      // The launch starts after the request has finished, since it depends on the request's
      // result.
      EXPECT_EQ(ReviewCalls(), (std::vector<std::string>{"requestReviewFlow", "requestReviewFlowDone",
                                                         "launchReviewFlow", "launchReviewFlowDone"}));
    } else {
      EXPECT_TRUE(ReviewCalls().empty());
    }
  }
}

// In the first row error 3 stops the flow after the request, so no launch is journalled. In the
// second the request succeeds and error 7 comes from the launch.
TEST_F(RateUsSystemTest, AFailedRequestEndsSilentlyAndAFailedLaunchLogsItsCode) {
  struct Case {
    int requestError, launchError;
    std::vector<std::string> calls;
    const char* logged;  // null: no error line
  };
  const Case cases[] = {
      {3, 0, {"requestReviewFlow", "requestReviewFlowDone"}, nullptr},
      {0,
       7,
       {"requestReviewFlow", "requestReviewFlowDone", "launchReviewFlow", "launchReviewFlowDone"},
       "[Android InApp Review] 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requestError);
    plat::Sdk::resetForTests();
    plat::LocalStoreReview& review = plat::Sdk::localStoreReview();
    review.requestError = c.requestError;
    review.launchError = c.launchError;
    review.frames = 4;
    log().clear();
    LoadScreens(true, 2);
    GoTo(States::Game);
    // The run must outlast both steps at the delay set above, or the closing "Done" entries would
    // be missing from the journal.
    frames(12);
    EXPECT_EQ(ReviewCalls(), c.calls);
    EXPECT_FALSE(log().contains("Show Review"));
    EXPECT_EQ(Errors(), c.logged != nullptr ? 1 : 0);
    if (c.logged != nullptr) {
      EXPECT_TRUE(log().contains(c.logged));
    }
  }
}

}  // namespace
}  // namespace TheGame::Scripts::test
