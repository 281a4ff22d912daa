#pragma once
// Fake advertisements for development: popups from the resources templates
// "FakeInterAdPopup" (one button: closed), "FakeRewardAdPopup" (two buttons:
// not watched, watched) and "FakeBannerAdPopup", drawn above the game and kept
// across scene loads. Without a popup template a request ends at once (an
// interstitial closed, a rewarded advertisement watched); that is logged once.

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "shell/ads/i_ad_handler.hpp"

namespace TheGame::Scripts::Services::Ads::EditorAd {

class EditorAdHandler final : public IAdHandler {
 public:
  plat::Ref<plat::GameObject> bannerAdPopup;
  plat::Ref<plat::GameObject> interAdPopup;
  plat::Ref<plat::GameObject> rewardAdPopup;
  plat::Ref<plat::GameObject> interAdPopupPrefab;
  plat::Ref<plat::GameObject> bannerAdPopupPrefab;
  plat::Ref<plat::GameObject> rewardAdPopupPrefab;

  void Load() override;
  bool IsShowingAd() override { return false; }
  void ShowInter(InterClosedCallback interClosedCallback) override;
  void ShowRewarded(RewardedCallback rewardedCallback) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool HasRewarded() override { return true; }
  bool HasInter() override { return true; }
};

}  // namespace TheGame::Scripts::Services::Ads::EditorAd
