/*
 * Stands between the game and one advertisement back end. A show passes its checks, goes to the
 * handler with the caller's callback wrapped, and the wrapper restarts the shared stopwatch that
 * CanShowAd() measures against. Analytics are sent after the handler's show call returns, which
 * may be before or after the advertisement closes.
 */
#include "shell/ads/ad_service.hpp"

#include "base/log.hpp"
#include "platform/io/prefs.hpp"
#include "shell/analytics/analytics_service.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "shell/remote/remote_config_wrapper.hpp"
#include "shell/startup/service_provider.hpp"

namespace TheGame::Scripts::Services::Ads {

namespace {

using Analytics::AnalyticsService;
using GrennixHelper::RemoteConfigWrapper;

// Only the presence of this key is tested; the stored value is not read here.
constexpr const char* FirstLaunchKey = "ad_service_first_launch";

}  // namespace

std::string_view ToString(AdService::InterType interType) {
  switch (interType) {
    case AdService::InterType::Fail:
      return "Fail";
    case AdService::InterType::Retry:
      return "Retry";
    case AdService::InterType::Win:
      return "Win";
    case AdService::InterType::BonusRewardedClosed:
      return "BonusRewardedClosed";
  }
  // Reached only by a value cast from outside the enumeration.
  return "Unknown";
}

void AdService::Load() {
  base::Log::info("Load");
  if (!plat::Prefs::hasKey(FirstLaunchKey)) {
    base::Log::info("[AdService] first launch");
    // Saved at once, so the next run finds the key. The flag itself lives in memory and stays true
    // for this run, even if Load() is called again.
    firstLaunch = true;
    plat::Prefs::setInt(FirstLaunchKey, 1);
    plat::Prefs::save();
  }
  InterTimer().Start();
  // Called for its side effect: it makes and loads the handler now instead of at the first show.
  Handler();
}

void AdService::ShowBanner() {
  if (!PlayerData::AdsRemoved()) Handler().ShowBanner();
}

void AdService::HideBanner() { Handler().HideBanner(); }

// Each occasion first supplies its interval or refuses through its switch; BonusRewardedClosed has
// no switch. The handler is asked last, so a refused request does not create it.
bool AdService::CanShowAd(InterType interType) {
  float interval = 0.0f;
  switch (interType) {
    case InterType::Fail:
      if (!RemoteConfigWrapper::FailInter()) return false;
      interval = RemoteConfigWrapper::FailInterInterval();
      break;
    case InterType::Retry:
      if (!RemoteConfigWrapper::RetryInter()) return false;
      interval = RemoteConfigWrapper::RetryInterInterval();
      break;
    case InterType::Win:
      if (!RemoteConfigWrapper::WinInter()) return false;
      interval = RemoteConfigWrapper::WinInterInterval();
      break;
    case InterType::BonusRewardedClosed:
      interval = RemoteConfigWrapper::BonusRewardedClosedInterInterval();
      break;
  }
  // With a first-launch level of 5, level 4 is refused and level 5 may play, in the first run
  // only.
  if (firstLaunch && CustomSceneManager::currentLevel < RemoteConfigWrapper::FirstLaunchInterLevel())
    return false;
  // An elapsed time equal to the interval passes: with 30, 29.9 seconds is refused and 30.0 is
  // allowed. Before Load() starts the stopwatch it reads zero, so a positive interval refuses.
  if (InterTimer().ElapsedSeconds() < interval) return false;
  if (PlayerData::AdsRemoved()) return false;
  return Handler().HasInter();
}

void AdService::ShowInter(IAdHandler::InterClosedCallback interClosedCallback, InterType interType) {
  if (!CanShowAd(interType)) {
    if (interClosedCallback) interClosedCallback();
    return;
  }
  base::Log::info("[AdService] Show inter");
  Handler().ShowInter([callback = std::move(interClosedCallback)] {
    if (callback) callback();
    // Counting starts after the caller's callback has returned, so time spent inside it is not
    // part of the next interval.
    InterTimer().Restart();
  });
  AnalyticsService::SendInter(std::string(ToString(interType)));
}

void AdService::ShowRewarded(IAdHandler::RewardedCallback rewardedCallback, const std::string& name) {
  if (!Handler().HasRewarded()) {
    base::Log::info("[AdService] No Rewarded");
    if (rewardedCallback) rewardedCallback(false);
    return;
  }
  Handler().ShowRewarded([callback = std::move(rewardedCallback), name](bool watched) {
    // Restarted before the callback, unlike the interstitial case: an interstitial requested
    // inside it sees almost no elapsed time, so a positive interval normally refuses it. Skipped
    // advertisements restart it too.
    InterTimer().Restart();
    if (callback) callback(watched);
    if (watched)
      AnalyticsService::SendRewardedCompleted(name);
    else
      AnalyticsService::SendRewardedSkipped(name);
  });
  AnalyticsService::SendRewardedAdImpression(name);
}

void AdService::RemoveAds() {
  HideBanner();
  PlayerData::SetAdsRemoved(true);
  PlayerData::Save();
}

RealTimeStopwatch& AdService::InterTimer() {
  if (!interTimer) interTimer.emplace();
  return *interTimer;
}

IAdHandler& AdService::Handler() {
  if (!handler) {
    // Stored before Load(), so a call to Handler() made during loading gets this same object
    // instead of making another.
    handler = ServiceProvider::GetAdHandler();
    handler->Load();
  }
  return *handler;
}

}  // namespace TheGame::Scripts::Services::Ads
