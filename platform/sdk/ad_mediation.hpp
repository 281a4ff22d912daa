#pragma once
// The advertising wrapper over an ad-mediation SDK, as the game uses it:
// start-up with the SDK key and the ad-unit ids, a banner, interstitials and
// rewarded videos with one settable close callback each, readiness queries,
// and a revenue notification for every advertisement shown.
//
// Every notification and callback arrives on the main thread.

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/sdk_event.hpp"

namespace plat {

/// How a rewarded video ended.
enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };

/// What one shown advertisement paid.
struct AdInfo {
  double revenue = 0.0;
  std::string networkName;
  std::string adUnitIdentifier;
  std::string placement;
};

class AdMediation {
 public:
  using RevenuePaid = SdkEvent<const std::string& /*adUnitId*/, const AdInfo&>;

  virtual ~AdMediation() = default;

  virtual void init(const std::string& sdkKey, const std::vector<std::string>& rewardedAdUnits,
                    const std::vector<std::string>& bannerAdUnits,
                    const std::vector<std::string>& interstitialAdUnits, bool debug) = 0;

  /// Replaces the callback run when a rewarded video closes (or fails to show).
  virtual void setRewardedResultCallback(std::function<void(RewardedResult)> callback) = 0;
  /// Replaces the callback run when an interstitial closes (or fails to show).
  virtual void setInterstitialClosedCallback(std::function<void()> callback) = 0;

  virtual void loadBanner() = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void showInterstitial() = 0;
  virtual void showRewardedVideo() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual bool isRewardedVideoAvailable() const = 0;

  /// The SDK has started (after init).
  SdkEvent<>& started() { return started_; }
  /// An advertisement was loaded, with its ad-unit id.
  SdkEvent<const std::string&>& adLoaded() { return adLoaded_; }
  RevenuePaid& interstitialRevenuePaid() { return interstitialRevenuePaid_; }
  RevenuePaid& rewardedRevenuePaid() { return rewardedRevenuePaid_; }
  RevenuePaid& bannerRevenuePaid() { return bannerRevenuePaid_; }

 private:
  SdkEvent<> started_;
  SdkEvent<const std::string&> adLoaded_;
  RevenuePaid interstitialRevenuePaid_;
  RevenuePaid rewardedRevenuePaid_;
  RevenuePaid bannerRevenuePaid_;
};

}  // namespace plat
