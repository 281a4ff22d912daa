/*
 * Finds screen points worth tapping and picks one away from earlier taps. findTapCandidates casts
 * a ray through each cell of a grid and sorts the hits into tutorial and building points, noting
 * how far the building reaches to the sides. chooseSpreadPoint then scores such points by their
 * distance to those sides and to the earlier taps, and draws among the best.
 */
#include "app/autoplay/tap_candidates.hpp"

#include <algorithm>
#include <limits>

#include "platform/core/game_object.hpp"
#include "platform/input/screen.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/layer_mask.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace app {

TapCandidates findTapCandidates(const plat::Camera& camera, int columns, int rows) {
  TapCandidates found;
  const int building = plat::LayerMask::getMask({"Destructable"});
  const int tutorialLayer = plat::LayerMask::nameToLayer("TutorialPoint");
  // A negative layer number means there is no such layer and must not be used as a shift.
  const int mask = building | (tutorialLayer >= 0 ? 1 << tutorialLayer : 0);
  if (building == 0 || columns < 1 || rows < 1) return found;
  const float width = static_cast<float>(plat::Screen::width());
  const float height = static_cast<float>(plat::Screen::height());
  // Infinite starts let the first building hit set all four limits. With no hit they stay
  // infinite, but then the building list is empty too.
  float lowest = std::numeric_limits<float>::infinity();
  float highest = -lowest;
  found.left = lowest;
  found.right = highest;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Rays go through cell centres: 18 columns on 1080 pixels are 60 wide, so x runs from 30 to
      // 1050.
      const plat::Vector2 point{(static_cast<float>(column) + 0.5f) * width / static_cast<float>(columns),
                                (static_cast<float>(row) + 0.5f) * height / static_cast<float>(rows)};
      // A point covered by UI is left out, as a tap there would not reach the building.
      if (plat::UiEventSystem::raycast(point) != nullptr) continue;
      plat::RaycastHit hit;
      if (!plat::Physics::raycast(camera.screenPointToRay({point.x, point.y, 0.0f}), hit,
                                  plat::Physics::infinity, mask))
        continue;
      if (hit.collider->gameObject().layer() == tutorialLayer) {
        found.tutorial.push_back(point);
        continue;
      }
      found.building.push_back(point);
      lowest = std::min(lowest, point.y);
      highest = std::max(highest, point.y);
      found.left = std::min(found.left, point.x);
      found.right = std::max(found.right, point.x);
    }
  }
  // Heights of 200 to 800 give a middle of 500, and points above it go. The left and right limits
  // were taken before this, so they still span the whole building.
  const float middle = (lowest + highest) * 0.5f;
  std::erase_if(found.building, [middle](plat::Vector2 p) { return p.y > middle; });
  return found;
}

std::optional<plat::Vector2> chooseSpreadPoint(const std::vector<plat::Vector2>& candidates,
                                               const std::vector<plat::Vector2>& earlierTaps,
                                               BotRandom& random, float left, float right) {
  if (candidates.empty()) return std::nullopt;
  std::vector<float> distances;
  distances.reserve(candidates.size());
  for (const plat::Vector2 c : candidates) {
    // The score is the smallest gap: with sides at 300 and 700, x = 500 starts at 200, and an
    // earlier tap 100 away lowers it to 100.
    float nearest = std::min(c.x - left, right - c.x);
    for (const plat::Vector2 t : earlierTaps) nearest = std::min(nearest, plat::Vector2::distance(c, t));
    distances.push_back(nearest);
  }
  // Points within 80 % of the best score stay in the draw, so a best of 100 admits 80 and more.
  // This varies the shots, and the best point itself keeps the list from being empty.
  const float best = *std::max_element(distances.begin(), distances.end());
  std::vector<plat::Vector2> farEnough;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (distances[i] >= 0.8f * best) farEnough.push_back(candidates[i]);
  return farEnough[static_cast<std::size_t>(random.below(static_cast<int>(farEnough.size())))];
}

}  // namespace app
