/*
 * Exercises the handler that sits between the game and the advertising wrapper, using a simulated
 * wrapper whose delays, readiness and results each test sets. Load begins the start-up, which
 * completes in a later frame; after that the banner loads and requests can be shown. The journal
 * of wrapper calls and the log are read back to check order and content. Callbacks are tested for
 * their result, for nested requests and for a handler that has already been destroyed.
 */
#include "shell/ads/quessa_ad_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/files.hpp"
#include "shell/build_settings.hpp"
#include "shell/player/player_data.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using GrennixHelper::QuessaAdHandler;

class QuessaAdHandlerTest : public ShellTest {
 protected:
  // A loaded handler whose wrapper has started.
  QuessaAdHandler& started() {
    handler.Load();
    frames(1);
    return handler;
  }

  QuessaAdHandler handler;
};

TEST_F(QuessaAdHandlerTest, TheWrapperStartsWithTheBuildSettingsWhichAreNeverLoggedOrJournaled) {
  // Switched on before the start, so that the first entries also reach the file.
  plat::SdkJournal::setWriteToFile(true);
  started();
  frames(1);
  EXPECT_EQ(ads().sdkKey(), BuildSettings::AdSdkKey());
  EXPECT_EQ(ads().bannerAdUnits(), std::vector<std::string>{std::string(BuildSettings::BannerAdUnit())});
  EXPECT_EQ(ads().interstitialAdUnits(),
            std::vector<std::string>{std::string(BuildSettings::InterstitialAdUnit())});
  EXPECT_EQ(ads().rewardedAdUnits(), std::vector<std::string>{std::string(BuildSettings::RewardedAdUnit())});
  EXPECT_EQ(plat::SdkJournal::entries().front().data["debug"], false);

  const auto journal = plat::Files::readAllText(plat::SdkJournal::filePath());
  ASSERT_TRUE(journal);
  // Proves that the file holds entries up to a loaded advertisement, so the searches below do not
  // pass on a journal that was cut short.
  EXPECT_NE(journal->find("\"adLoaded\""), std::string::npos);
  for (std::string_view secret : {BuildSettings::AdSdkKey(), BuildSettings::BannerAdUnit(),
                                  BuildSettings::InterstitialAdUnit(), BuildSettings::RewardedAdUnit()}) {
    EXPECT_EQ(journal->find(secret), std::string::npos) << secret;
    for (const base::LogLine& line : log().lines())
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
}

TEST_F(QuessaAdHandlerTest, NothingIsReadyBeforeTheWrapperStarts) {
  ads().settings().startDelay = 2.0f;
  handler.Load();
  frame(1.0f);
  EXPECT_FALSE(handler.HasInter());
  EXPECT_FALSE(handler.HasRewarded());
  // 1.0 + 1.5 = 2.5 s, past the start delay of 2 s.
  frame(1.5f);
  frames(1);
  EXPECT_TRUE(log().contains("[QuessaAds] initialized"));
  EXPECT_TRUE(handler.HasInter());
  EXPECT_TRUE(handler.HasRewarded());
  ads().settings().interstitialReady = false;
  // No frame runs after the setting changes, so readiness must be asked of the wrapper each time
  // and not remembered.
  EXPECT_FALSE(handler.HasInter());
}

TEST_F(QuessaAdHandlerTest, TheLoadedBannerShowsUnlessAdvertisementsAreRemoved) {
  for (const bool removed : {false, true}) {
    // The whole journal is compared below, so entries from the previous round have to go first.
    resetState();
    PlayerData::SetAdsRemoved(removed);
    QuessaAdHandler fresh;
    fresh.Load();
    frames(2);
    EXPECT_EQ(plat::SdkJournal::callsOf("ads"),
              removed ? (std::vector<std::string>{"init", "started", "loadBanner", "adLoaded"})
                      : (std::vector<std::string>{"init", "started", "loadBanner", "adLoaded", "showBanner"}))
        << removed;
  }
}

TEST_F(QuessaAdHandlerTest, OnlyAFinishedVideoCountsAsWatched) {
  started();
  struct Case {
    plat::RewardedResult result;
    bool watched;
  };
  for (const Case c : {Case{plat::RewardedResult::Finished, true}, Case{plat::RewardedResult::Skipped, false},
                       Case{plat::RewardedResult::Failed, false}}) {
    std::vector<bool> results;
    // A negative delay keeps the advertisement open until closeAd, which leaves time to observe
    // IsShowingAd.
    ads().settings().closeDelay = -1.0f;
    handler.ShowRewarded([&](bool watched) { results.push_back(watched); });
    frames(1);
    EXPECT_TRUE(handler.IsShowingAd());
    ads().closeAd(c.result);
    frames(1);
    EXPECT_EQ(results, std::vector<bool>{c.watched});
    EXPECT_FALSE(handler.IsShowingAd());
  }
}

TEST_F(QuessaAdHandlerTest, ARequestMadeInsideTheCloseCallbackStaysPending) {
  started();
  int secondClosed = 0;
  // The inner request is stored while the outer callback is still running. A handler that cleared
  // its callback after calling it would wipe the new one, and secondClosed would stay 0.
  handler.ShowInter([&] { handler.ShowInter([&] { ++secondClosed; }); });
  ASSERT_TRUE(runUntil([&] { return secondClosed == 1; }, 10));
  EXPECT_FALSE(handler.IsShowingAd());
}

TEST_F(QuessaAdHandlerTest, ANotificationAfterTheHandlerIsGoneDoesNothing) {
  {
    // Destroyed before the next frame, in which the wrapper starts and sends its notification.
    QuessaAdHandler gone;
    gone.Load();
  }
  frames(1);
  // Confirms that the start really happened, so the absent log line means the notification was
  // ignored.
  EXPECT_TRUE(ads().hasStarted());
  EXPECT_FALSE(log().contains("[QuessaAds] initialized"));
}

}  // namespace
}  // namespace TheGame::Scripts::test
