/*
 * Adapts the callback-per-request interface to a mediation wrapper that has one global result
 * callback per kind. Load() starts the wrapper, its start notice leads to OnInit(), which hooks up
 * the results and requests a banner. Each show then parks the caller's callback in a member until
 * the matching close notice takes it out.
 */
#include "shell/ads/quessa_ad_handler.hpp"

#include <utility>

#include "base/log.hpp"
#include "platform/sdk/sdk.hpp"
#include "shell/build_settings.hpp"
#include "shell/player/player_data.hpp"

namespace GrennixHelper {

using TheGame::Scripts::BuildSettings;

QuessaAdHandler::QuessaAdHandler()
    : bannerAdUnits{std::string(BuildSettings::BannerAdUnit())},
      interstitialAdUnits{std::string(BuildSettings::InterstitialAdUnit())},
      rewardedVideoAdUnits{std::string(BuildSettings::RewardedAdUnit())} {}

// The returned function holds a weak reference to the cell that stores this handler's address. The
// handler owns that cell, so once it is destroyed the lock fails and the notice is dropped.
template <class... Args>
std::function<void(Args...)> QuessaAdHandler::Bound(void (QuessaAdHandler::*member)(Args...)) {
  return [weak = std::weak_ptr<QuessaAdHandler*>(self), member](Args... args) {
    if (const auto alive = weak.lock()) ((*alive)->*member)(args...);
  };
}

void QuessaAdHandler::Load() {
  // Cleared first, so a repeated Load() reports nothing ready until the wrapper starts again.
  initialized = false;
  plat::AdMediation& wrapper = plat::Sdk::ads();
  // Dropping the earlier subscription keeps a second Load() from running OnInit() twice for one
  // start.
  wrapper.started().unsubscribe(startedSubscription);
  // Subscribed before init, so a start reported during that call is not missed.
  startedSubscription = wrapper.started().subscribe(Bound(&QuessaAdHandler::OnInit));
  wrapper.init(std::string(BuildSettings::AdSdkKey()), rewardedVideoAdUnits, bannerAdUnits,
               interstitialAdUnits, false);
}

void QuessaAdHandler::OnInit() {
  base::Log::info("[QuessaAds] initialized");
  initialized = true;
  plat::AdMediation& wrapper = plat::Sdk::ads();
  wrapper.setRewardedResultCallback(Bound(&QuessaAdHandler::OnRewardedClosed));
  wrapper.setInterstitialClosedCallback(Bound(&QuessaAdHandler::OnInterClosed));
  wrapper.adLoaded().unsubscribe(loadedSubscription);
  // In place before loadBanner, so even an immediate load is heard.
  loadedSubscription = wrapper.adLoaded().subscribe(Bound(&QuessaAdHandler::OnBannerLoaded));
  wrapper.loadBanner();
}

void QuessaAdHandler::OnBannerLoaded(const std::string&) {
  // Advertisements may have been removed while the banner was loading, so the flag is read at this
  // moment.
  if (!TheGame::Scripts::PlayerData::AdsRemoved()) plat::Sdk::ads().showBanner();
}

void QuessaAdHandler::ShowInter(InterClosedCallback interClosedCallback) {
  base::Log::info("[QuessaAd] Show Inter");
  // Stored before the show, since a close reported during that call must find it. While it is set,
  // IsShowingAd() is true.
  onInterClosed = std::move(interClosedCallback);
  plat::Sdk::ads().showInterstitial();
}

void QuessaAdHandler::OnInterClosed() {
  // Taken out first: the callback may ask for the next advertisement.
  const InterClosedCallback callback = std::exchange(onInterClosed, nullptr);
  if (callback) callback();
}

void QuessaAdHandler::ShowRewarded(RewardedCallback rewardedCallback) {
  base::Log::info("[QuessaAd] Show Rewarded");
  onRewardedClosed = std::move(rewardedCallback);
  plat::Sdk::ads().showRewardedVideo();
}

void QuessaAdHandler::OnRewardedClosed(plat::RewardedResult result) {
  // Emptied before the call, so a show started inside the callback keeps its own callback and
  // IsShowingAd() is already false there.
  const RewardedCallback callback = std::exchange(onRewardedClosed, nullptr);
  // Only Finished counts as watched; every other result gives false.
  if (callback) callback(result == plat::RewardedResult::Finished);
}

void QuessaAdHandler::ShowBanner() {
  base::Log::info("[QuessaAd] Show Banner");
  plat::Sdk::ads().showBanner();
}

void QuessaAdHandler::HideBanner() {
  base::Log::info("[QuessaAd] Hide Banner");
  plat::Sdk::ads().hideBanner();
}

// The flag is tested first, so the wrapper is not queried before its start.
bool QuessaAdHandler::HasRewarded() { return initialized && plat::Sdk::ads().isRewardedVideoAvailable(); }

bool QuessaAdHandler::HasInter() { return initialized && plat::Sdk::ads().isInterstitialReady(); }

}  // namespace GrennixHelper
