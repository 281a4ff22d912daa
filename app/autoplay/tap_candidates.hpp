#pragma once
// Where the bot may tap to shoot: the screen points at which the main camera
// shows the building, found as a player's eye would find them, by rays from the
// camera through a grid of screen points against the "Destructable" layer (and
// the "TutorialPoint" layer, the spot the first level's tutorial hand shows).
// Points under a UI element are left out: a tap there would press the UI.

#include <optional>
#include <vector>

#include "app/autoplay/bot_random.hpp"
#include "platform/math/vector2.hpp"

namespace plat {
class Camera;
}

namespace app {

struct TapCandidates {
  /// The building's lower half (in screen height: where a good shot aims).
  std::vector<plat::Vector2> building;
  /// Points on a "TutorialPoint" collider.
  std::vector<plat::Vector2> tutorial;
};

/// Rays through the centres of a columns x rows grid of cells over the screen.
TapCandidates findTapCandidates(const plat::Camera& camera, int columns, int rows);

/// A candidate far from the earlier taps: chosen at random among those whose
/// distance to the nearest earlier tap is at least 80 % of the largest such
/// distance (any candidate when there is no earlier tap). None without candidates.
std::optional<plat::Vector2> chooseSpreadPoint(const std::vector<plat::Vector2>& candidates,
                                               const std::vector<plat::Vector2>& earlierTaps,
                                               BotRandom& random);

}  // namespace app
