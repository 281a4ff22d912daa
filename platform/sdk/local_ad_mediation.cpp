/*
 * Simulates an advertisement SDK by turning requests into journal entries and posted callbacks, so
 * the game is not called back from inside its own request. A full-screen show needs init and its
 * delayed start to have run; open then sets showing_ and raises serial_, and finish clears
 * showing_ and calls the registered callback. Close requests carry the serial of the advertisement
 * they were made for, so several may be pending while only the first takes effect. The banner runs
 * apart from this, with its own flag and popup.
 */
#include "platform/sdk/local_ad_mediation.hpp"

#include <utility>

#include "platform/core/destroy.hpp"
#include "platform/sdk/fake_ad_popup.hpp"
#include "platform/sdk/sdk_callbacks.hpp"
#include "platform/sdk/sdk_journal.hpp"

namespace plat {

namespace {

constexpr std::string_view journalName = "ads";

const char* closedCall(LocalAdMediation::Showing kind) {
  return kind == LocalAdMediation::Showing::Interstitial ? "interstitialClosed" : "rewardedVideoClosed";
}

int resultNumber(RewardedResult result) { return static_cast<int>(result); }

}  // namespace

void LocalAdMediation::init(const std::string& sdkKey, const std::vector<std::string>& rewardedAdUnits,
                            const std::vector<std::string>& bannerAdUnits,
                            const std::vector<std::string>& interstitialAdUnits, bool debug) {
  // The key and unit ids are registered before anything is recorded, because later entries such as
  // adLoaded carry a unit id.
  SdkJournal::addSecret(sdkKey);
  for (const auto* units : {&rewardedAdUnits, &bannerAdUnits, &interstitialAdUnits})
    for (const std::string& unit : *units) SdkJournal::addSecret(unit);
  SdkJournal::record(journalName, "init",
                     Json{{"rewardedAdUnits", rewardedAdUnits.size()},
                          {"bannerAdUnits", bannerAdUnits.size()},
                          {"interstitialAdUnits", interstitialAdUnits.size()},
                          {"debug", debug}});
  sdkKey_ = sdkKey;
  rewardedAdUnits_ = rewardedAdUnits;
  bannerAdUnits_ = bannerAdUnits;
  interstitialAdUnits_ = interstitialAdUnits;
  initialized_ = true;
  // After a first init with a negative delay started_ stays false, so both readiness checks answer
  // false and full-screen shows end in failShow.
  if (settings_.startDelay < 0.0f) return;
  later(
      [this] {
        started_ = true;
        SdkJournal::record(journalName, "started");
        started().invoke();
      },
      settings_.startDelay);
}

void LocalAdMediation::setRewardedResultCallback(std::function<void(RewardedResult)> callback) {
  rewardedCallback_ = std::move(callback);
}

void LocalAdMediation::setInterstitialClosedCallback(std::function<void()> callback) {
  interstitialCallback_ = std::move(callback);
}

void LocalAdMediation::loadBanner() {
  SdkJournal::record(journalName, "loadBanner");
  later(
      [this] {
        // Read when the callback runs, so an init made in the meantime counts; without banner
        // units the id is empty.
        const std::string unit = bannerAdUnits_.empty() ? std::string() : bannerAdUnits_.front();
        SdkJournal::record(journalName, "adLoaded", Json{{"adUnitId", unit}});
        adLoaded().invoke(unit);
      },
      settings_.bannerLoadDelay);
}

void LocalAdMediation::showBanner() {
  SdkJournal::record(journalName, "showBanner");
  // A repeated show of a visible banner is journaled but opens no second popup and pays nothing;
  // after hideBanner the next show pays again.
  if (bannerVisible_) return;
  bannerVisible_ = true;
  bannerPopup_ = FakeAdPopup::open("FakeBannerAdPopup");
  later([this] { payRevenue(bannerRevenuePaid(), bannerAdUnits_, "banner"); });
}

void LocalAdMediation::hideBanner() {
  SdkJournal::record(journalName, "hideBanner");
  bannerVisible_ = false;
  destroy(bannerPopup_.get());
}

void LocalAdMediation::showInterstitial() {
  SdkJournal::record(journalName, "showInterstitial");
  // An open advertisement of either kind blocks this one, and the refusal leaves the open one
  // untouched.
  if (!isInterstitialReady() || showing_ != Showing::None)
    failShow(Showing::Interstitial);
  else
    open(Showing::Interstitial);
}

void LocalAdMediation::showRewardedVideo() {
  SdkJournal::record(journalName, "showRewardedVideo");
  if (!isRewardedVideoAvailable() || showing_ != Showing::None)
    failShow(Showing::RewardedVideo);
  else
    open(Showing::RewardedVideo);
}

bool LocalAdMediation::isInterstitialReady() const { return started_ && settings_.interstitialReady; }

bool LocalAdMediation::isRewardedVideoAvailable() const {
  return started_ && settings_.rewardedVideoAvailable;
}

void LocalAdMediation::closeAd(RewardedResult result) {
  if (showing_ == Showing::None) return;
  // The serial is taken now: if this advertisement closes and another opens before the callback
  // runs, the new one stays open.
  later([this, serial = serial_, result] { finish(serial, result); });
}

void LocalAdMediation::later(std::function<void()> callback, float delaySeconds) {
  // alive_ dies with this object, so callbacks still queued at that point are skipped instead of
  // using a dangling this.
  SdkCallbacks::post(
      [alive = std::weak_ptr<int>(alive_), callback = std::move(callback)] {
        if (!alive.expired()) callback();
      },
      delaySeconds);
}

void LocalAdMediation::open(Showing kind) {
  showing_ = kind;
  // Tells one opening from the next. If advertisement 1 is closed by its button and advertisement
  // 2 opens, the closeDelay timer of 1 finds serial_ at 2 and does nothing.
  const int serial = ++serial_;
  // A popup may outlive this stand-in: its buttons check first.
  const auto closeWith = [this, serial](RewardedResult result) {
    // A click only posts the finish, so the popup teardown and the game's callback run outside the
    // button's own click handling.
    return [this, alive = std::weak_ptr<int>(alive_), serial, result] {
      if (!alive.expired()) later([this, serial, result] { finish(serial, result); });
    };
  };
  if (kind == Showing::Interstitial) {
    popup_ = FakeAdPopup::open("FakeInterAdPopup", {closeWith(RewardedResult::Finished)});
    later([this] { payRevenue(interstitialRevenuePaid(), interstitialAdUnits_, "interstitial"); });
  } else {
    popup_ = FakeAdPopup::open("FakeRewardAdPopup",
                               {closeWith(RewardedResult::Skipped), closeWith(RewardedResult::Finished)});
    later([this] { payRevenue(rewardedRevenuePaid(), rewardedAdUnits_, "rewarded"); });
  }
  // closeDelay is read at opening, but rewardedResult only when the timer fires, so a change made
  // while the video is open still counts.
  if (settings_.closeDelay >= 0.0f)
    later([this, serial] { finish(serial, settings_.rewardedResult); }, settings_.closeDelay);
}

void LocalAdMediation::finish(int serial, RewardedResult result) {
  // When a click and the timer are both pending, the first clears showing_ and the other returns
  // here, so the game gets one callback per advertisement.
  if (serial != serial_ || showing_ == Showing::None) return;
  const Showing kind = showing_;
  // Cleared before the callback runs, so the game can show the next advertisement from inside it.
  showing_ = Showing::None;
  destroy(popup_.get());
  if (kind == Showing::Interstitial) {
    SdkJournal::record(journalName, closedCall(kind), Json{{"shown", true}});
    // Calls a copy, so a callback that replaces itself through the setter does not destroy the
    // function being executed.
    if (const auto callback = interstitialCallback_) callback();
  } else {
    SdkJournal::record(journalName, closedCall(kind),
                       Json{{"shown", true}, {"result", resultNumber(result)}});
    if (const auto callback = rewardedCallback_) callback(result);
  }
}

// Reports through the same callbacks as finish but leaves showing_, serial_ and popup_ alone,
// because the advertisement that blocked this show may still be open.
void LocalAdMediation::failShow(Showing kind) {
  later([this, kind] {
    if (kind == Showing::Interstitial) {
      SdkJournal::record(journalName, closedCall(kind), Json{{"shown", false}});
      if (const auto callback = interstitialCallback_) callback();
    } else {
      SdkJournal::record(journalName, closedCall(kind),
                         Json{{"shown", false}, {"result", resultNumber(RewardedResult::Failed)}});
      if (const auto callback = rewardedCallback_) callback(RewardedResult::Failed);
    }
  });
}

// The callers post this through later, so revenue, network and placement are those set when it
// runs, not when the advertisement opened. An empty unit list gives an empty id.
void LocalAdMediation::payRevenue(RevenuePaid& event, const std::vector<std::string>& units,
                                  const char* format) {
  const AdInfo info{settings_.revenue, settings_.networkName, units.empty() ? std::string() : units.front(),
                    settings_.placement};
  SdkJournal::record(journalName, "revenuePaid",
                     Json{{"format", format},
                          {"adUnitId", info.adUnitIdentifier},
                          {"revenue", info.revenue},
                          {"network", info.networkName},
                          {"placement", info.placement}});
  event.invoke(info.adUnitIdentifier, info);
}

}  // namespace plat
