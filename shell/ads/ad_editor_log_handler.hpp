/*
 * Answers each advertisement request inside the call itself: the callback has run by the time a
 * show returns, so nothing is ever pending and IsShowingAd stays false.
 */
#pragma once
// A handler for development builds that logs each call and grants every
// request at once.

#include "base/log.hpp"
#include "shell/ads/i_ad_handler.hpp"

namespace TheGame::Scripts::Services::Ads {

class AdEditorLogHandler final : public IAdHandler {
 public:
  void Load() override { base::Log::info("AdEditor - Load"); }
  bool IsShowingAd() override { return false; }
  void ShowInter(InterClosedCallback interClosedCallback) override {
    base::Log::info("AdEditor - ShowInter");
    if (interClosedCallback) interClosedCallback();
  }
  void ShowRewarded(RewardedCallback rewardedCallback) override {
    base::Log::info("AdEditor - ShowRewarded");
    // Reports a full watch, so the caller's reward path runs. The test matters because calling an
    // empty std::function throws.
    if (rewardedCallback) rewardedCallback(true);
  }
  void ShowBanner() override { base::Log::info("ShowBanner"); }
  void HideBanner() override { base::Log::info("HideBanner"); }
  bool HasRewarded() override { return true; }
  // Always ready, so in AdService only the pacing rules can hold an interstitial back.
  bool HasInter() override { return true; }
};

}  // namespace TheGame::Scripts::Services::Ads
