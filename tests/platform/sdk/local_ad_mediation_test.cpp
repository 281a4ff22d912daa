/*
 * Steps the local ad mediation frame by frame and checks what comes back through its callbacks,
 * revenue events and journal. A typical test adjusts the settings, calls start(), requests an ad
 * and then advances frames, because outcomes are delivered on a later frame and not inside the
 * request. The fixture gathers those outcomes in a counter and two lists. Tests that call
 * Sdk::resetForTests() carry on with a new mediation and register their own callbacks where they
 * need them.
 */
#include "platform/sdk/local_ad_mediation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "tests/platform/sdk/sdk_test.hpp"

namespace plat::test {
namespace {

class LocalAdMediationTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    ads().setInterstitialClosedCallback([this] { ++interstitialsClosed; });
    ads().setRewardedResultCallback([this](RewardedResult r) { rewardedResults.push_back(r); });
    // Interstitial entries also carry the amount and network. std::to_string prints six decimals,
    // so revenue 0.5 is recorded as "0.500000".
    ads().interstitialRevenuePaid().subscribe([this](const std::string& unit, const AdInfo& info) {
      revenue.push_back("interstitial " + unit + " " + std::to_string(info.revenue) + " " + info.networkName);
    });
    ads().rewardedRevenuePaid().subscribe(
        [this](const std::string& unit, const AdInfo&) { revenue.push_back("rewarded " + unit); });
    ads().bannerRevenuePaid().subscribe(
        [this](const std::string& unit, const AdInfo&) { revenue.push_back("banner " + unit); });
  }

  // Started with one ad unit of each kind.
  void start() {
    // Settings must be changed before this call to affect the start. The frame after it is needed
    // because init does not complete the start itself.
    ads().init("key", {"rewarded-unit"}, {"banner-unit"}, {"inter-unit"}, false);
    frames(1);
  }

  // Looks the mediation up on each call, so no reference is kept across a reset.
  static LocalAdMediation& ads() { return Sdk::localAds(); }
  static std::vector<Button*> popupButtons() { return findObjectsOfType<Button>(); }

  int interstitialsClosed = 0;
  std::vector<RewardedResult> rewardedResults;
  std::vector<std::string> revenue;
};

TEST_F(LocalAdMediationTest, ItStartsAfterTheScriptedDelayOrNever) {
  int started = 0;
  ads().started().subscribe([&] { ++started; });
  ads().settings().startDelay = 0.5f;
  ads().init("key", {}, {}, {}, false);
  EXPECT_FALSE(ads().isInterstitialReady());
  // The two frames add up to 0.6 s, past the 0.5 s delay, yet the start is only reported on the
  // frame after the one that crosses it.
  frame(0.3f);
  frame(0.3f);
  EXPECT_EQ(started, 0);
  frames(1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(ads().isInterstitialReady());

  Sdk::resetForTests();
  LocalAdMediation& never = Sdk::localAds();
  // A negative delay means never, so even a 100 s frame does not start it.
  never.settings().startDelay = -1.0f;
  never.init("key", {}, {}, {}, false);
  frame(100.0f);
  EXPECT_FALSE(never.hasStarted());
}

TEST_F(LocalAdMediationTest, AShownAdvertisementClosesAfterItsDelayAndPaysOnce) {
  ads().settings().closeDelay = 1.0f;
  ads().settings().revenue = 0.5;
  ads().settings().networkName = "Net";
  start();
  ads().showInterstitial();
  EXPECT_EQ(ads().showing(), LocalAdMediation::Showing::Interstitial);
  // Halfway through the 1 s delay the ad is still open but already paid for; closing it later must
  // not add a second entry.
  frame(0.5f);
  EXPECT_EQ(interstitialsClosed, 0);
  EXPECT_EQ(revenue, std::vector<std::string>{"interstitial inter-unit 0.500000 Net"});
  // 0.5 s plus 0.6 s passes the close delay, and the extra frame leaves time for the callback to
  // be delivered.
  frame(0.6f);
  frames(1);
  EXPECT_EQ(interstitialsClosed, 1);
  EXPECT_EQ(ads().showing(), LocalAdMediation::Showing::None);
  EXPECT_EQ(revenue.size(), 1u);
}

TEST_F(LocalAdMediationTest, EveryShowEndsInItsCallbackEvenWhenNothingCanBeShown) {
  struct Case {
    const char* what;
    bool start;
    bool ready;
  };
  // Each case removes one condition only: the first is ready but never initialised, the second is
  // initialised but has nothing to show.
  for (const Case c : {Case{"not started", false, true}, Case{"nothing ready", true, false}}) {
    Sdk::resetForTests();
    LocalAdMediation& fresh = Sdk::localAds();
    int closed = 0;
    std::vector<RewardedResult> results;
    fresh.setInterstitialClosedCallback([&] { ++closed; });
    fresh.setRewardedResultCallback([&](RewardedResult r) { results.push_back(r); });
    fresh.settings().interstitialReady = c.ready;
    fresh.settings().rewardedVideoAvailable = c.ready;
    if (c.start) {
      fresh.init("key", {}, {}, {}, false);
      frames(1);
    }
    fresh.showInterstitial();
    fresh.showRewardedVideo();
    // Failures are deferred like successes, so a caller is not re-entered while it is still inside
    // its show call.
    EXPECT_EQ(closed, 0) << c.what << ": not inside the call";
    frames(1);
    EXPECT_EQ(closed, 1) << c.what;
    EXPECT_EQ(results, std::vector<RewardedResult>{RewardedResult::Failed}) << c.what;
  }
}

TEST_F(LocalAdMediationTest, AnOpenAdvertisementWaitsForItsCloseAndRefusesASecond) {
  // A negative close delay keeps the ad open until closeAd or a popup button ends it.
  ads().settings().closeDelay = -1.0f;
  start();
  ads().showRewardedVideo();
  // The refused interstitial still gets its closed callback, so its caller is not left waiting,
  // but it earns no revenue and leaves the rewarded video open.
  ads().showInterstitial();
  frame(50.0f);
  EXPECT_EQ(interstitialsClosed, 1) << "the second request fails at once";
  EXPECT_TRUE(rewardedResults.empty());
  EXPECT_EQ(ads().showing(), LocalAdMediation::Showing::RewardedVideo);
  ads().closeAd(RewardedResult::Skipped);
  // The first close decides the result. This one comes before any frame has passed and must
  // neither replace Skipped nor add a second result.
  ads().closeAd(RewardedResult::Finished);
  frames(1);
  EXPECT_EQ(rewardedResults, std::vector<RewardedResult>{RewardedResult::Skipped}) << "closed once";
  EXPECT_EQ(revenue, std::vector<std::string>{"rewarded rewarded-unit"});
}

TEST_F(LocalAdMediationTest, TheBannerLoadsShowsAndPaysEachTimeItAppears) {
  std::vector<std::string> loaded;
  ads().adLoaded().subscribe([&](const std::string& unit) { loaded.push_back(unit); });
  start();
  ads().loadBanner();
  frames(1);
  EXPECT_EQ(loaded, std::vector<std::string>{"banner-unit"});
  ads().showBanner();
  // Showing a visible banner again does not pay. Only the show after hideBanner counts as a new
  // appearance, so three calls give two entries.
  ads().showBanner();
  frames(1);
  EXPECT_TRUE(ads().bannerVisible());
  ads().hideBanner();
  EXPECT_FALSE(ads().bannerVisible());
  ads().showBanner();
  frames(1);
  EXPECT_EQ(revenue, (std::vector<std::string>{"banner banner-unit", "banner banner-unit"}));
}

TEST_F(LocalAdMediationTest, FakePopupsShowTheAdvertisementsAndTheirButtonsCloseThem) {
  // The number is how many buttons the template gets; the banner has none because hideBanner
  // removes it.
  writePopup("FakeInterAdPopup", 1);
  writePopup("FakeRewardAdPopup", 2);
  writePopup("FakeBannerAdPopup", 0);
  ads().settings().closeDelay = -1.0f;
  start();

  ads().showInterstitial();
  ASSERT_EQ(popupButtons().size(), 1u);
  Canvas* canvas = findObjectOfType<Canvas>();
  EXPECT_EQ(canvas->sortingOrder(), 100);
  EXPECT_EQ(canvas->gameObject().scene(), SceneRegistry::keptScene);
  popupButtons()[0]->onClick().invoke();
  frames(1);
  EXPECT_EQ(interstitialsClosed, 1);
  EXPECT_TRUE(popupButtons().empty());

  // Button 0 yields Skipped and button 1 Finished, which relies on the search returning the
  // buttons in that order.
  for (const int pressed : {0, 1}) {
    ads().showRewardedVideo();
    ASSERT_EQ(popupButtons().size(), 2u);
    popupButtons()[static_cast<std::size_t>(pressed)]->onClick().invoke();
    frames(1);
  }
  EXPECT_EQ(rewardedResults,
            (std::vector<RewardedResult>{RewardedResult::Skipped, RewardedResult::Finished}));

  ads().showBanner();
  // A single canvas also shows that the earlier popups are gone.
  EXPECT_EQ(findObjectsOfType<Canvas>().size(), 1u);
  ads().hideBanner();
  frames(1);
  EXPECT_TRUE(findObjectsOfType<Canvas>().empty());
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(LocalAdMediationTest, WithoutPopupTemplatesItWorksAndSaysSoOnce) {
  start();
  // Both requests close normally without a template, while the missing popup is logged only for
  // the first.
  for (int i = 0; i < 2; ++i) {
    ads().showInterstitial();
    frames(1);
  }
  EXPECT_EQ(interstitialsClosed, 2);
  EXPECT_EQ(log().count("no popup \"FakeInterAdPopup\""), 1);
}

TEST_F(LocalAdMediationTest, APopupOutlivingItsStandInDoesNothing) {
  writePopup("FakeInterAdPopup", 1);
  ads().settings().closeDelay = -1.0f;
  start();
  ads().showInterstitial();
  // The pointer is taken before the reset and clicked before another frame runs, while the popup
  // still exists. Its handler must cope with the mediation it belonged to being gone.
  Button* button = popupButtons().at(0);
  Sdk::resetForTests();
  button->onClick().invoke();
  frames(1);
  EXPECT_EQ(interstitialsClosed, 0);
}

TEST_F(LocalAdMediationTest, TheJournalRecordsTheTrafficWithoutCredentials) {
  start();
  ads().showInterstitial();
  frames(2);
  EXPECT_EQ(SdkJournal::callsOf("ads"), (std::vector<std::string>{"init", "started", "showInterstitial",
                                                                  "revenuePaid", "interstitialClosed"}));
  const auto entries = SdkJournal::entriesOf("ads");
  // Only the number of ad units is journaled, not the key or the unit names.
  EXPECT_EQ(
      entries[0].data,
      (Json{{"rewardedAdUnits", 1}, {"bannerAdUnits", 1}, {"interstitialAdUnits", 1}, {"debug", false}}));
  // Entry 3 is revenuePaid, following init, started and showInterstitial.
  EXPECT_EQ(entries[3].data["adUnitId"], "<redacted>");
}

}  // namespace
}  // namespace plat::test
