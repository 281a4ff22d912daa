#pragma once
// The silent handler the creative tools install when they remove
// advertisements: every request is granted at once, nothing is shown.

#include "shell/ads/i_ad_handler.hpp"

namespace TheGame::Scripts::Services::Ads {

class CPITestAdHandler final : public IAdHandler {
 public:
  void Load() override {}
  bool IsShowingAd() override { return false; }
  void ShowInter(InterClosedCallback interClosedCallback) override {
    if (interClosedCallback) interClosedCallback();
  }
  void ShowRewarded(RewardedCallback rewardedCallback) override {
    if (rewardedCallback) rewardedCallback(true);
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  bool HasRewarded() override { return true; }
  bool HasInter() override { return true; }
};

}  // namespace TheGame::Scripts::Services::Ads
