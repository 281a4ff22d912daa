#pragma once
// Where the bot may tap to shoot: the screen points at which the main camera
// shows the building, found as a player's eye would find them, by rays from the
// camera through a grid of screen points against the "Destructable" layer (and
// the "TutorialPoint" layer, the spot the first level's tutorial hand shows).
// Points under a UI element are left out: a tap there would press the UI.

#include <limits>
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
  /// The building's sides on the screen (the outermost points on it).
  float left = 0.0f;
  float right = 0.0f;
};

/// Rays through the centres of a columns x rows grid of cells over the screen.
TapCandidates findTapCandidates(const plat::Camera& camera, int columns, int rows);

/// A candidate with room around it, so that the shots spread over the building
/// and none is wasted on a corner: its clearance is the distance to the nearest
/// earlier tap or to the nearer of the sides (screen x), whichever is smaller,
/// and the choice falls at random among the candidates whose clearance is at
/// least 80 % of the largest. None without candidates.
std::optional<plat::Vector2> chooseSpreadPoint(const std::vector<plat::Vector2>& candidates,
                                               const std::vector<plat::Vector2>& earlierTaps,
                                               BotRandom& random,
                                               float left = -std::numeric_limits<float>::infinity(),
                                               float right = std::numeric_limits<float>::infinity());

}  // namespace app
