/*
 * Checks when the advertising service lets an interstitial through, what it reports to the
 * publisher and when it calls its caller back. Tests usually mark the run as first or later, load
 * the service, advance time by hand and then request an advertisement. A callback that runs inside
 * the request means that nothing had to be waited for; one that runs later means that an
 * advertisement was opened and closed. All occasions share one stopwatch, which restarts when an
 * advertisement closes.
 */
#include "shell/ads/ad_service.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/ads/cpi_test_ad_handler.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Services::Ads::AdService;
using InterType = AdService::InterType;

class AdServiceTest : public ShellTest {
 protected:
  // A later run of the installation (the first-launch mark is stored).
  static void secondRun() { plat::Prefs::setInt("ad_service_first_launch", 1); }

  // Loads the service and lets the advertising wrapper start.
  void load() {
    AdService::Load();
    frames(1);
  }

  // Requests an interstitial and reports whether its callback ran at once;
  // `closed` (when given) is set whenever it runs.
  static bool callsBackAtOnce(InterType type, std::shared_ptr<bool> closed = std::make_shared<bool>(false)) {
    // The flag is shared because the callback may run frames after this function has returned; the
    // lambda then keeps it alive.
    AdService::ShowInter([closed] { *closed = true; }, type);
    return *closed;
  }

  static int shownInterstitials() {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& call : plat::SdkJournal::callsOf("ads")) n += call == "showInterstitial";
    return n;
  }
};

TEST_F(AdServiceTest, IntervalsAreCountedPerOccasion) {
  secondRun();
  load();
  CustomSceneManager::currentLevel = 5;
  struct Case {
    float elapsed;
    bool fail, retry, win, bonus;
  };
  float now = 0.0f;
  for (const Case c : {Case{44.0f, false, false, false, false}, Case{46.0f, false, false, true, true},
                       Case{119.0f, false, false, true, true}, Case{121.0f, true, true, true, true}}) {
    // The times in the table are totals, so each frame advances only by the difference: 44, 2, 73
    // and 2 seconds. The checks thus sit a second either side of the 45 s and 120 s limits.
    frame(c.elapsed - now);
    now = c.elapsed;
    EXPECT_EQ(AdService::CanShowAd(InterType::Fail), c.fail) << c.elapsed;
    EXPECT_EQ(AdService::CanShowAd(InterType::Retry), c.retry) << c.elapsed;
    EXPECT_EQ(AdService::CanShowAd(InterType::Win), c.win) << c.elapsed;
    EXPECT_EQ(AdService::CanShowAd(InterType::BonusRewardedClosed), c.bonus) << c.elapsed;
  }
}

TEST_F(AdServiceTest, TheFirstRunShowsNoInterstitialBeforeLevelTwo) {
  load();
  EXPECT_TRUE(log().contains("[AdService] first launch"));
  // Longer than the 120 s interval, so only the level can hold the interstitial back.
  frame(130.0f);
  CustomSceneManager::currentLevel = 1;
  EXPECT_TRUE(callsBackAtOnce(InterType::Fail));
  EXPECT_EQ(shownInterstitials(), 0);

  CustomSceneManager::currentLevel = 2;
  const auto closed = std::make_shared<bool>(false);
  EXPECT_FALSE(callsBackAtOnce(InterType::Fail, closed));
  EXPECT_TRUE(runUntil([&] { return *closed; }, 5));
  EXPECT_EQ(shownInterstitials(), 1);
  // The refused request at level 1 leaves no event; only the interstitial that was shown is
  // reported.
  EXPECT_EQ(publisherEvents(), std::vector<std::string>{"inter_Fail 2"});
}

TEST_F(AdServiceTest, ASecondRunPacesFromTheLastClose) {
  secondRun();
  load();
  EXPECT_FALSE(log().contains("first launch"));
  // Level 1 holds nothing back here, as the first-launch rule does not apply to a later run.
  CustomSceneManager::currentLevel = 1;
  frame(130.0f);
  const auto closed = std::make_shared<bool>(false);
  EXPECT_FALSE(callsBackAtOnce(InterType::Fail, closed));
  ASSERT_TRUE(runUntil([&] { return *closed; }, 5));
  frame(60.0f);
  EXPECT_TRUE(callsBackAtOnce(InterType::Fail)) << "60 s after the close, below the 120 s interval";
  // 60 + 61 = 121 s since the close, just over the interval.
  frame(61.0f);
  EXPECT_FALSE(callsBackAtOnce(InterType::Fail));
  // The second entry belongs to the third request, whose advertisement is still open: the event
  // does not wait for the close, and the refused request adds none.
  EXPECT_EQ(publisherEvents(), (std::vector<std::string>{"inter_Fail 1", "inter_Fail 1"}));
}

TEST_F(AdServiceTest, RemoteSwitchesAndIntervalsPaceTheOccasions) {
  writeRemoteConfig(
      R"({"show_inter_at_win": false, "retry_inter_interval": "10", "first_launch_inter_level": 1})");
  load();
  CustomSceneManager::currentLevel = 1;
  // Past the default 45 s for a win, so the refusal below comes from the switch. The retry
  // interval is given as a quoted number and must still be understood.
  frame(50.0f);
  EXPECT_FALSE(AdService::CanShowAd(InterType::Win)) << "switched off";
  EXPECT_TRUE(AdService::CanShowAd(InterType::BonusRewardedClosed)) << "has no switch";
  EXPECT_TRUE(AdService::CanShowAd(InterType::Retry)) << "10 s interval";
  EXPECT_FALSE(AdService::CanShowAd(InterType::Fail)) << "default 120 s";
}

TEST_F(AdServiceTest, RemovedAdvertisementsLeaveOnlyRewardedOnes) {
  secondRun();
  load();
  frame(200.0f);
  AdService::RemoveAds();
  // Drops what is held in memory, so the next read has to come from storage.
  PlayerData::ResetForTests();
  EXPECT_TRUE(PlayerData::AdsRemoved()) << "saved at once";
  EXPECT_FALSE(ads().bannerVisible());
  AdService::ShowBanner();
  EXPECT_FALSE(ads().bannerVisible());
  // 200 s have passed, so it is the removal and not the interval that ends this request at once.
  EXPECT_TRUE(callsBackAtOnce(InterType::Win));
  bool watched = false;
  AdService::ShowRewarded([&](bool w) { watched = w; }, "hook");
  EXPECT_TRUE(runUntil([&] { return watched; }, 5));
}

TEST_F(AdServiceTest, ARewardedAdvertisementReportsHowItEndedAndRestartsTheCount) {
  secondRun();
  load();
  CustomSceneManager::currentLevel = 3;
  for (const plat::RewardedResult result : {plat::RewardedResult::Finished, plat::RewardedResult::Skipped}) {
    // Brings the stopwatch well above zero in each round, so that the restart after the close can
    // be seen.
    frame(130.0f);
    ads().settings().rewardedResult = result;
    std::vector<bool> results;
    AdService::ShowRewarded([&](bool watched) { results.push_back(watched); }, "radius");
    EXPECT_TRUE(results.empty()) << "called back when the advertisement closes";
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }, 5));
    EXPECT_EQ(results, std::vector<bool>{result == plat::RewardedResult::Finished});
    EXPECT_LT(AdService::InterTimer().ElapsedSeconds(), 1.0) << "the count restarts";
  }
  EXPECT_EQ(publisherEvents(), (std::vector<std::string>{"rw_radius_impression 3", "rw_radius_completed 3",
                                                         "rw_radius_impression 3", "rw_radius_skipped 3"}));
}

TEST_F(AdServiceTest, BeforeTheWrapperStartsEveryRequestCallsBackAtOnce) {
  // A negative delay keeps the wrapper from starting, even over the 200 s that follow.
  ads().settings().startDelay = -1.0f;
  secondRun();
  load();
  frame(200.0f);
  EXPECT_TRUE(callsBackAtOnce(InterType::Fail));
  std::vector<bool> results;
  AdService::ShowRewarded([&](bool watched) { results.push_back(watched); }, "skip");
  // The caller still gets an answer, and it is that nothing was watched.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(log().contains("[AdService] No Rewarded"));
  EXPECT_TRUE(publisherEvents().empty()) << "nothing shown, nothing reported";
}

TEST_F(AdServiceTest, TheCallerHearsTheCloseBeforeTheCountRestarts) {
  secondRun();
  load();
  frame(130.0f);
  // Negative until the callback has run, which is what the wait below looks for.
  double elapsedInCallback = -1.0;
  AdService::ShowInter([&] { elapsedInCallback = AdService::InterTimer().ElapsedSeconds(); },
                       InterType::Retry);
  ASSERT_TRUE(runUntil([&] { return elapsedInCallback >= 0.0; }, 5));
  // Inside the callback the stopwatch still shows the time since load; a restart before the call
  // would make this nearly zero.
  EXPECT_GT(elapsedInCallback, 120.0);
  EXPECT_LT(AdService::InterTimer().ElapsedSeconds(), 1.0);
}

TEST_F(AdServiceTest, TheStopwatchRunsFromLoadOn) {
  frame(10.0f);
  EXPECT_EQ(AdService::InterTimer().ElapsedSeconds(), 0.0) << "made stopped before Load";
  AdService::Load();
  frame(10.0f);
  EXPECT_NEAR(AdService::InterTimer().ElapsedSeconds(), 10.0, 1e-3);
  // No time passes here, so the reading must stay at 10 s; a restart would bring it back to 0.
  AdService::Load();
  EXPECT_NEAR(AdService::InterTimer().ElapsedSeconds(), 10.0, 1e-3) << "a second Load keeps it running";
}

TEST_F(AdServiceTest, WithTheSilentHandlerEveryBenefitIsGrantedAtOnce) {
  AdService::SetHandler(std::make_unique<Services::Ads::CPITestAdHandler>());
  CustomSceneManager::currentLevel = 4;
  std::vector<bool> results;
  // No frame is run in this test, so whatever is checked below happened inside this call.
  AdService::ShowRewarded([&](bool watched) { results.push_back(watched); }, "skip");
  EXPECT_EQ(results, std::vector<bool>{true}) << "inside the request";
  EXPECT_EQ(publisherEvents(), (std::vector<std::string>{"rw_skip_completed 4", "rw_skip_impression 4"}))
      << "the impression is sent after the handler's show returns";
  // The replaced handler never reaches the advertising wrapper.
  EXPECT_TRUE(plat::SdkJournal::callsOf("ads").empty());
}

}  // namespace
}  // namespace TheGame::Scripts::test
