#pragma once
// The start-up scene's bridge to the mobile analytics SDK: one instance for the
// run, kept across scene loads (a second one destroys its own object). It
// starts the SDK after its dependency check and reports every advertisement's
// revenue from the ad-mediation SDK as the events "ad_impression" and
// "custom_ad_impression".

#include <string>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/sdk/ad_mediation.hpp"

namespace TheGame::Scripts {

class ControllerAppAnalytics final : public plat::Script {
 public:
  ControllerAppAnalytics() = default;
  ControllerAppAnalytics(const ControllerAppAnalytics& other) : plat::Script(other) {}

  static inline plat::Ref<ControllerAppAnalytics> Instance;

  static void OnImpressionTrackedEvent(const std::string& adUnitId, const plat::AdInfo& adInfo,
                                       const std::string& adFormat);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  plat::AdMediation::RevenuePaid::Subscription interstitialRevenue_;
  plat::AdMediation::RevenuePaid::Subscription rewardedRevenue_;
  plat::AdMediation::RevenuePaid::Subscription bannerRevenue_;
};

}  // namespace TheGame::Scripts
