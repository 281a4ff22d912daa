#pragma once
// The autoplay bot: plays as a player's finger would, through the input driver
// only, and sees only what a player sees (the platform's transforms, colliders
// and UI; never the game's data). After every frame it looks at the screen and
// queues its finger's next move for the next frame: a tap is a press in one
// frame and the release in the next.
//
// - A hinted button on offer (see BotHint) is pressed after a short, varied
//   reaction time once it has stood still on the screen (popups move in): on the
//   start screen the bot now and then first buys an upgrade it can afford, then
//   starts; on the other popups it skips when offered, else claims or continues,
//   else restarts.
// - Otherwise it shoots: once the camera has stood still and the last shot had
//   time to fly and anchor, it taps a point where the camera shows the
//   building's lower half, spread away from its earlier shots at that building
//   and from the building's sides; the first shot of a level goes to the
//   tutorial's spot when one shows.
// Its choices come from its own generator (BotRandom). In random play (the
// soak's) it taps anywhere on the building's lower half (on the tutorial's spot
// while one shows), at random intervals, and presses any button on offer.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/autoplay/bot_random.hpp"
#include "app/autoplay/camera_watch.hpp"
#include "app/autoplay/offered_hint.hpp"
#include "platform/math/vector2.hpp"

namespace app {

struct BotSettings {
  std::int32_t seed = 20;
  bool randomPlay = false;
  /// Seconds from one shot to the next at the least: the hook's flight and anchoring.
  float shotInterval = 1.0f;
  /// Seconds the camera must stand still before a shot.
  float cameraStillTime = 0.3f;
  /// Seconds a hinted button must stand still before it is pressed, and the
  /// range of the reaction time after that.
  float buttonStillTime = 0.25f;
  float reactionMin = 0.2f;
  float reactionMax = 0.6f;
  /// The chance, at each look at a start screen with an affordable upgrade, of
  /// buying one before starting; and how many at most per start screen.
  float upgradeChance = 0.5f;
  int upgradesPerVisit = 2;
  /// Frames from one look at the screen to the next while no button is on
  /// offer (a player's glance; a look walks the whole scene).
  int idleLookFrames = 4;
  /// The grid of screen points the shots are aimed through.
  int aimColumns = 18;
  int aimRows = 32;
};

class AutoplayBot {
 public:
  explicit AutoplayBot(const BotSettings& settings);

  /// One look after a frame; queues the finger's move for the next frame.
  void afterFrame();

  /// Counts, for tests and the log.
  int shots() const { return shots_; }
  int buttonPresses() const { return buttonPresses_; }

 private:
  struct PendingPress {
    BotAction action;
    plat::Vector2 point;
    float stillSince;
    float reaction;
  };

  void pressHint(const std::vector<OfferedHint>& offered, float now);
  std::optional<BotAction> choose(const std::vector<OfferedHint>& offered);
  void shoot(float now);
  std::optional<plat::Vector2> randomPoint(const std::vector<plat::Vector2>& points);
  void tapAt(plat::Vector2 point);

  BotSettings settings_;
  BotRandom random_;
  CameraWatch camera_;
  bool fingerDown_ = false;
  int nextLookFrame_ = 0;
  std::optional<PendingPress> pending_;
  float lastShot_ = -1e9f;
  float lastPress_ = -1e9f;
  // The building's level: its camera, the shots at it, the upgrades bought at its start screen.
  int levelCamera_ = 0;
  std::vector<plat::Vector2> levelShots_;
  int upgradesThisVisit_ = 0;
  bool startDecided_ = false;
  int shots_ = 0;
  int buttonPresses_ = 0;
};

}  // namespace app
