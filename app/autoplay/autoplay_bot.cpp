/*
 * Drives one finger from state kept between calls of afterFrame. A call that follows a tap only
 * releases it; any other call observes the camera and, when a look is due, sends control to
 * pressHint if buttons are on offer or else to shoot. pressHint holds one pending press until its
 * button has settled, while shoot picks a point from the tap candidates. Both end in tapAt, whose
 * fingerDown_ flag turns the next call into the release. Presses and shots run on separate clocks,
 * lastPress_ and lastShot_.
 */
#include "app/autoplay/autoplay_bot.hpp"

#include <algorithm>

#include "app/autoplay/tap_candidates.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/render/camera.hpp"

namespace app {

namespace {

// A press changes the screen (a popup closes, a card refreshes): the bot looks again after this.
constexpr float kAfterPress = 0.5f;
// Without anything to aim at, the screen is looked over again after this.
constexpr float kAimRetry = 0.25f;
// A button that moved less than this (pixels) since the last look stands still.
constexpr float kButtonStill = 1.0f;

bool offers(const std::vector<OfferedHint>& offered, BotAction action) {
  return std::any_of(offered.begin(), offered.end(),
                     [action](const OfferedHint& h) { return h.action == action; });
}

}  // namespace

AutoplayBot::AutoplayBot(const BotSettings& settings) : settings_(settings), random_(settings.seed) {}

void AutoplayBot::afterFrame() {
  if (fingerDown_) {
    plat::InputDriver::release(0);
    fingerDown_ = false;
    return;
  }
  const float now = plat::Time::unscaledTime();
  // Observed before the frame check below, so that the camera's still time is not measured in
  // steps of idleLookFrames.
  camera_.observe(now);
  // A new camera id stands for a new level. While no main camera exists the id keeps its last
  // value, so a short gap does not clear the shots.
  if (camera_.cameraId() != levelCamera_) {
    levelCamera_ = camera_.cameraId();
    levelShots_.clear();
    upgradesThisVisit_ = 0;
  }
  const int frame = plat::Time::frameCount();
  if (frame < nextLookFrame_) return;
  const std::vector<OfferedHint> offered = offeredHints();
  // With a button on offer the next look comes one frame later, so that its movement is followed
  // closely.
  nextLookFrame_ = frame + (offered.empty() ? settings_.idleLookFrames : 1);
  if (!offered.empty()) {
    pressHint(offered, now);
    return;
  }
  pending_.reset();
  if (now - lastPress_ >= kAfterPress) shoot(now);
}

// Called on each look with something on offer: first updates the pending press, then chooses one
// if there is none, then taps once the wait is over.
void AutoplayBot::pressHint(const std::vector<OfferedHint>& offered, float now) {
  if (pending_) {
    // Follow the chosen button while it is on offer; the nearest hint of its kind is it.
    const OfferedHint* same = nullptr;
    for (const OfferedHint& h : offered)
      if (h.action == pending_->action &&
          (same == nullptr || plat::Vector2::distance(h.point, pending_->point) <
                                  plat::Vector2::distance(same->point, pending_->point)))
        same = &h;
    // When the button is gone the choice is dropped, and this same call may go on to make a new
    // one.
    if (same == nullptr) {
      pending_.reset();
    } else if (plat::Vector2::distance(same->point, pending_->point) > kButtonStill) {
      // The point is replaced only after a move of more than kButtonStill, so a slow drift adds up
      // against the old point until it restarts the wait.
      pending_->point = same->point;
      pending_->stillSince = now;
    }
  }
  if (!pending_) {
    if (now - lastPress_ < kAfterPress) return;
    const std::optional<BotAction> action = choose(offered);
    if (!action) return;
    std::vector<plat::Vector2> points;
    for (const OfferedHint& h : offered)
      if (h.action == *action) points.push_back(h.point);
    // The list cannot be empty here, as choose returns only actions that are on offer.
    const plat::Vector2 point = *randomPoint(points);
    pending_ =
        PendingPress{*action, point, now, random_.between(settings_.reactionMin, settings_.reactionMax)};
  }
  // The reaction was drawn once, with the choice. By default the tap comes 0.25 + 0.2 to 0.25 +
  // 0.6, so 0.45 to 0.85 seconds after the button came to rest.
  if (now - pending_->stillSince < settings_.buttonStillTime + pending_->reaction) return;
  tapAt(pending_->point);
  if (pending_->action == BotAction::Upgrade) ++upgradesThisVisit_;
  pending_.reset();
  lastPress_ = now;
  ++buttonPresses_;
}

std::optional<BotAction> AutoplayBot::choose(const std::vector<OfferedHint>& offered) {
  if (settings_.randomPlay) {
    std::vector<BotAction> actions;
    // Each kind enters the list once, so three Claim hints and one Skip still give even odds.
    for (const OfferedHint& h : offered)
      if (std::find(actions.begin(), actions.end(), h.action) == actions.end() &&
          (h.action != BotAction::Upgrade || upgradesThisVisit_ < settings_.upgradesPerVisit))
        actions.push_back(h.action);
    if (actions.empty()) return std::nullopt;
    return actions[static_cast<std::size_t>(random_.below(static_cast<int>(actions.size())))];
  }
  // The chance is drawn anew at each choice, and only if an upgrade is on offer and below the
  // limit. An upgrade offered without a start button is not chosen here.
  if (offers(offered, BotAction::Start)) {
    if (offers(offered, BotAction::Upgrade) && upgradesThisVisit_ < settings_.upgradesPerVisit &&
        random_.chance(settings_.upgradeChance))
      return BotAction::Upgrade;
    return BotAction::Start;
  }
  for (const BotAction action : {BotAction::Skip, BotAction::Claim, BotAction::Continue, BotAction::Restart})
    if (offers(offered, action)) return action;
  return std::nullopt;
}

void AutoplayBot::shoot(float now) {
  if (now - lastShot_ < settings_.shotInterval) return;
  if (camera_.stillFor(now) < settings_.cameraStillTime) return;
  const plat::Camera* camera = camera_.camera();
  if (camera == nullptr) return;
  const TapCandidates candidates = findTapCandidates(*camera, settings_.aimColumns, settings_.aimRows);
  // A tutorial tap also goes into levelShots_, so in normal play the second shot already aims at
  // the building; random play keeps to the tutorial's spot while it shows.
  const std::optional<plat::Vector2> point =
      settings_.randomPlay
          ? randomPoint(candidates.tutorial.empty() ? candidates.building : candidates.tutorial)
      : levelShots_.empty() && !candidates.tutorial.empty()
          ? chooseSpreadPoint(candidates.tutorial, {}, random_)
          : chooseSpreadPoint(candidates.building, levelShots_, random_, candidates.left, candidates.right);
  if (!point) {
    // Backdates the last shot so that the interval check passes after kAimRetry: with an interval
    // of 1 second, lastShot_ becomes now - 0.75 and the next try comes 0.25 seconds later.
    lastShot_ = now - settings_.shotInterval + kAimRetry;
    return;
  }
  tapAt(*point);
  levelShots_.push_back(*point);
  // Random play waits one to three shot intervals.
  lastShot_ = settings_.randomPlay ? now + random_.between(0.0f, 2.0f * settings_.shotInterval) : now;
  ++shots_;
}

std::optional<plat::Vector2> AutoplayBot::randomPoint(const std::vector<plat::Vector2>& points) {
  if (points.empty()) return std::nullopt;
  return points[static_cast<std::size_t>(random_.below(static_cast<int>(points.size())))];
}

// The move must come before the press, so that the finger goes down at the new point.
void AutoplayBot::tapAt(plat::Vector2 point) {
  plat::InputDriver::moveTo(point);
  plat::InputDriver::press(0);
  fingerDown_ = true;
}

}  // namespace app
