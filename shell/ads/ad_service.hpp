#pragma once
// The one entry point for advertisements. Interstitials are paced by remote
// configuration: each occasion has a switch and an interval counted from
// start-up or from the close of the last advertisement of either kind, none
// plays before level FirstLaunchInterLevel in the first run of an installation,
// and none once advertisements are removed. Every request ends in the caller's
// callback, at once when nothing is shown, so game flow goes on inside it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/ads/i_ad_handler.hpp"
#include "shell/ads/real_time_stopwatch.hpp"

namespace TheGame::Scripts::Services::Ads {

class AdService {
 public:
  /// The interstitial occasions; the name of each is sent to analytics.
  enum class InterType { Fail = 0, Retry = 1, Win = 2, BonusRewardedClosed = 3 };

  /// Start-up: notes the first run of an installation, starts the stopwatch and
  /// makes and loads the handler.
  static void Load();
  /// The banner, unless advertisements are removed.
  static void ShowBanner();
  static void HideBanner();
  static void ShowInter(IAdHandler::InterClosedCallback interClosedCallback, InterType interType);
  static void ShowRewarded(IAdHandler::RewardedCallback rewardedCallback, const std::string& name);
  static bool CanShowAd(InterType interType);
  static bool HasInter() { return Handler().HasInter(); }
  static bool HasRewarded() { return Handler().HasRewarded(); }
  static bool IsShowingAd() { return Handler().IsShowingAd(); }
  /// Hides the banner, marks advertisements removed and saves the player data.
  static void RemoveAds();

  /// The stopwatch of the interstitial pacing (made stopped on first use).
  static RealTimeStopwatch& InterTimer();
  /// The handler (made and loaded on first use).
  static IAdHandler& Handler();
  /// Replaces the handler (the creative tools install the silent one). A
  /// callback pending on the old handler is dropped with it.
  static void SetHandler(std::unique_ptr<IAdHandler> newHandler) { handler = std::move(newHandler); }

  static void ResetForTests() {
    interTimer.reset();
    handler.reset();
    firstLaunch = false;
  }

 private:
  static inline std::optional<RealTimeStopwatch> interTimer;
  static inline std::unique_ptr<IAdHandler> handler;
  /// True for the whole first run of a new installation.
  static inline bool firstLaunch = false;
};

/// "Fail", "Retry", "Win" or "BonusRewardedClosed".
std::string_view ToString(AdService::InterType interType);

}  // namespace TheGame::Scripts::Services::Ads
