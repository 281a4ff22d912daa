#pragma once
// The local stand-in of the ad-mediation SDK, scriptable through settings():
// when it starts after init, whether an interstitial is ready and a rewarded
// video available, how long an advertisement stays open, how a rewarded video
// ends and what each advertisement pays.
//
// Every show ends in its close callback, on a later frame: at once when nothing
// can be shown (not started, not ready, another advertisement open; a rewarded
// video then ends Failed), else when the advertisement closes. An open
// advertisement closes after closeDelay, by closeAd(), or by a button of its
// fake popup when the popup template exists (interstitial: its button; rewarded:
// the first skips, the second watches to the end). Each advertisement shown (a
// banner each time it appears) pays one revenue notification. Everything
// received and reported goes to the SDK journal as "ads".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/sdk/ad_mediation.hpp"

namespace plat {

struct LocalAdSettings {
  /// Seconds from init to the started notification; negative: it never starts.
  float startDelay = 0.0f;
  /// Seconds from loadBanner to its loaded notification.
  float bannerLoadDelay = 0.0f;
  bool interstitialReady = true;
  bool rewardedVideoAvailable = true;
  /// Seconds an advertisement stays open; negative: until closeAd() or a popup button.
  float closeDelay = 0.0f;
  /// How a rewarded video that closes by itself or by closeAd() ends.
  RewardedResult rewardedResult = RewardedResult::Finished;
  double revenue = 0.01;
  std::string networkName = "LocalNetwork";
  std::string placement;
};

class LocalAdMediation final : public AdMediation {
 public:
  enum class Showing { None, Interstitial, RewardedVideo };

  LocalAdSettings& settings() { return settings_; }

  void init(const std::string& sdkKey, const std::vector<std::string>& rewardedAdUnits,
            const std::vector<std::string>& bannerAdUnits,
            const std::vector<std::string>& interstitialAdUnits, bool debug) override;
  void setRewardedResultCallback(std::function<void(RewardedResult)> callback) override;
  void setInterstitialClosedCallback(std::function<void()> callback) override;
  void loadBanner() override;
  void showBanner() override;
  void hideBanner() override;
  void showInterstitial() override;
  void showRewardedVideo() override;
  bool isInterstitialReady() const override;
  bool isRewardedVideoAvailable() const override;

  bool initialized() const { return initialized_; }
  bool hasStarted() const { return started_; }
  Showing showing() const { return showing_; }
  bool bannerVisible() const { return bannerVisible_; }
  /// The SDK key and ad-unit ids of init (for tests; never journaled).
  const std::string& sdkKey() const { return sdkKey_; }
  const std::vector<std::string>& rewardedAdUnits() const { return rewardedAdUnits_; }
  const std::vector<std::string>& bannerAdUnits() const { return bannerAdUnits_; }
  const std::vector<std::string>& interstitialAdUnits() const { return interstitialAdUnits_; }

  /// Closes the open advertisement at the next frame start, as a player would;
  /// a rewarded video ends with `result`. Nothing when none is open.
  void closeAd(RewardedResult result = RewardedResult::Finished);

 private:
  // Posts a callback that runs only while this stand-in is alive.
  void later(std::function<void()> callback, float delaySeconds = 0.0f);
  void open(Showing kind);
  void finish(int serial, RewardedResult result);
  void failShow(Showing kind);
  void payRevenue(RevenuePaid& event, const std::vector<std::string>& units, const char* format);

  LocalAdSettings settings_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool initialized_ = false;
  bool started_ = false;
  std::string sdkKey_;
  std::vector<std::string> rewardedAdUnits_;
  std::vector<std::string> bannerAdUnits_;
  std::vector<std::string> interstitialAdUnits_;
  std::function<void(RewardedResult)> rewardedCallback_;
  std::function<void()> interstitialCallback_;
  Showing showing_ = Showing::None;
  int serial_ = 0;
  Ref<GameObject> popup_;
  bool bannerVisible_ = false;
  Ref<GameObject> bannerPopup_;
};

}  // namespace plat
