/*
 * Wires two SDKs together: awake claims the single instance, requests the dependency check and
 * subscribes one listener per advertisement format, and each listener passes its payment to
 * OnImpressionTrackedEvent. The subscriptions last as long as the instance, and onDestroy gives
 * them back.
 */
#include "shell/analytics/controller_app_analytics.hpp"

#include "base/log.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/sdk/sdk.hpp"
#include "shell/build_settings.hpp"

namespace TheGame::Scripts {

namespace {

// Binds the format name, which the SDK's callback does not carry. Only the pointer is captured, so
// the text must outlive the subscription; string literals do.
plat::AdMediation::RevenuePaid::Listener Reporter(const char* format) {
  return [format](const std::string& adUnitId, const plat::AdInfo& adInfo) {
    ControllerAppAnalytics::OnImpressionTrackedEvent(adUnitId, adInfo, format);
  };
}

}  // namespace

void ControllerAppAnalytics::awake() {
  // A duplicate returns before subscribing, otherwise each payment would be reported twice.
  if (Instance && Instance.get() != this) {
    gameObject().setActive(false);
    plat::destroy(gameObject());
    return;
  }
  Instance = this;
  plat::dontDestroyOnLoad(gameObject());

  plat::MobileAnalytics& analytics = plat::Sdk::mobileAnalytics();
  // The check may finish on another thread of a real SDK: the continuation only
  // switches collection on, logs and starts the SDK.
  analytics.checkDependencies([](plat::DependencyStatus status) {
    plat::MobileAnalytics& sdk = plat::Sdk::mobileAnalytics();
    // Collection is switched on whatever the status; only start() depends on Available.
    sdk.setCollectionEnabled(true);
    if (status != plat::DependencyStatus::Available)
      base::Log::error("[ControllerAppAnalytics] Could not resolve all dependencies: " +
                       std::string(plat::toString(status)));
    else
      sdk.start();
  });

  plat::AdMediation& ads = plat::Sdk::ads();
  interstitialRevenue_ = ads.interstitialRevenuePaid().subscribe(Reporter("Fullscreen"));
  rewardedRevenue_ = ads.rewardedRevenuePaid().subscribe(Reporter("Rewarded Video"));
  bannerRevenue_ = ads.bannerRevenuePaid().subscribe(Reporter("Banner"));
}

void ControllerAppAnalytics::onDestroy() {
  // A duplicate holds no subscriptions of its own, so it has nothing to give back.
  if (Instance.get() != this) return;
  plat::AdMediation& ads = plat::Sdk::ads();
  ads.interstitialRevenuePaid().unsubscribe(interstitialRevenue_);
  ads.rewardedRevenuePaid().unsubscribe(rewardedRevenue_);
  ads.bannerRevenuePaid().unsubscribe(bannerRevenue_);
}

void ControllerAppAnalytics::OnImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                      const plat::AdInfo& adInfo,
                                                      const std::string& adFormat) {
  // The format comes from the listener and the currency is fixed, while the revenue is passed on
  // unconverted.
  const std::vector<plat::EventParameter> parameters = {
      {"ad_platform", std::string(BuildSettings::AdPlatform())},
      {"ad_source", adInfo.networkName},
      {"ad_unit_name", adInfo.adUnitIdentifier},
      {"ad_format", adFormat},
      {"value", adInfo.revenue},
      {"currency", std::string("USD")},
  };
  plat::MobileAnalytics& analytics = plat::Sdk::mobileAnalytics();
  // Both events carry the same parameters, so a change to the list above affects both.
  analytics.logEvent("ad_impression", parameters);
  analytics.logEvent("custom_ad_impression", parameters);
}

}  // namespace TheGame::Scripts
