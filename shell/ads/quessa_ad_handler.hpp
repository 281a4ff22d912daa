#pragma once
// The production advertisement handler, over the publisher's advertising
// wrapper. Until the wrapper reports its start nothing is ready, so every
// request ends at once in its callback. One request is pending at a time: a
// second show before the first closes replaces the pending callback. The SDK key
// and the three ad-unit ids are build settings.

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ad_mediation.hpp"
#include "shell/ads/i_ad_handler.hpp"

namespace GrennixHelper {

class QuessaAdHandler final : public TheGame::Scripts::Services::Ads::IAdHandler {
 public:
  QuessaAdHandler();
  QuessaAdHandler(const QuessaAdHandler&) = delete;
  QuessaAdHandler& operator=(const QuessaAdHandler&) = delete;

  std::vector<std::string> bannerAdUnits;
  std::vector<std::string> interstitialAdUnits;
  std::vector<std::string> rewardedVideoAdUnits;
  bool initialized = false;
  InterClosedCallback onInterClosed;
  RewardedCallback onRewardedClosed;

  void Load() override;
  bool IsShowingAd() override { return onInterClosed || onRewardedClosed; }
  void ShowInter(InterClosedCallback interClosedCallback) override;
  void ShowRewarded(RewardedCallback rewardedCallback) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool HasRewarded() override;
  bool HasInter() override;

  void OnInit();
  void OnBannerLoaded(const std::string& adUnitId);
  void OnInterClosed();
  void OnRewardedClosed(plat::RewardedResult result);

 private:
  // Wraps a member call so that a notification arriving after this handler is
  // gone does nothing (so nothing needs to unsubscribe when it goes).
  template <class... Args>
  std::function<void(Args...)> Bound(void (QuessaAdHandler::*member)(Args...));

  std::shared_ptr<QuessaAdHandler*> self = std::make_shared<QuessaAdHandler*>(this);
  plat::SdkEvent<>::Subscription startedSubscription;
  plat::SdkEvent<const std::string&>::Subscription loadedSubscription;
};

}  // namespace GrennixHelper
