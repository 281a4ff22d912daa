#pragma once
// One advertisement back end behind AdService. Every show must end in its
// callback: when the advertisement closes, or at once when none can be shown.

#include <functional>

namespace TheGame::Scripts::Services::Ads {

class IAdHandler {
 public:
  using InterClosedCallback = std::function<void()>;
  /// True only when the advertisement was watched to the end.
  using RewardedCallback = std::function<void(bool watched)>;

  virtual ~IAdHandler() = default;

  virtual void Load() = 0;
  virtual bool IsShowingAd() = 0;
  virtual void ShowInter(InterClosedCallback interClosedCallback) = 0;
  virtual void ShowRewarded(RewardedCallback rewardedCallback) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool HasRewarded() = 0;
  virtual bool HasInter() = 0;
};

}  // namespace TheGame::Scripts::Services::Ads
