#pragma once
// The vendor SDK ends the game talks to. The vendor SDKs do not exist on this
// platform, so each end is its local stand-in: game code uses the interfaces,
// tests and start-up options script the stand-ins through the local*() calls
// (the same objects). Each is made on first use and lives until resetForTests.

#include <memory>

#include "platform/sdk/ad_mediation.hpp"
#include "platform/sdk/attribution.hpp"
#include "platform/sdk/haptics.hpp"
#include "platform/sdk/local_ad_mediation.hpp"
#include "platform/sdk/local_attribution.hpp"
#include "platform/sdk/local_haptics.hpp"
#include "platform/sdk/local_mobile_analytics.hpp"
#include "platform/sdk/local_publisher_analytics.hpp"
#include "platform/sdk/local_store_review.hpp"
#include "platform/sdk/mobile_analytics.hpp"
#include "platform/sdk/publisher_analytics.hpp"
#include "platform/sdk/store_review.hpp"

namespace plat {

class Sdk {
 public:
  static AdMediation& ads() { return localAds(); }
  static PublisherAnalytics& publisher() { return localPublisher(); }
  static Attribution& attribution() { return localAttribution(); }
  static MobileAnalytics& mobileAnalytics() { return localMobileAnalytics(); }
  static StoreReview& storeReview() { return localStoreReview(); }
  static Haptics& haptics() { return localHaptics(); }

  static LocalAdMediation& localAds() { return made(ads_); }
  static LocalPublisherAnalytics& localPublisher() { return made(publisher_); }
  static LocalAttribution& localAttribution() { return made(attribution_); }
  static LocalMobileAnalytics& localMobileAnalytics() { return made(mobileAnalytics_); }
  static LocalStoreReview& localStoreReview() { return made(storeReview_); }
  static LocalHaptics& localHaptics() { return made(haptics_); }

  /// Fresh stand-ins with their default settings; the pending callbacks, the
  /// journal and the popup reports are cleared.
  static void resetForTests();

 private:
  template <class T>
  static T& made(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }

  static inline std::unique_ptr<LocalAdMediation> ads_;
  static inline std::unique_ptr<LocalPublisherAnalytics> publisher_;
  static inline std::unique_ptr<LocalAttribution> attribution_;
  static inline std::unique_ptr<LocalMobileAnalytics> mobileAnalytics_;
  static inline std::unique_ptr<LocalStoreReview> storeReview_;
  static inline std::unique_ptr<LocalHaptics> haptics_;
};

}  // namespace plat
