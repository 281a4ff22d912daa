/*
 * Tests the bands from left to right, so 0.5 gives 5, while exactly 1 matches none and gives 2.
 */
#include "game/level_end_panels/arrow_multiplier.hpp"

namespace TheGame::Scripts {

std::int32_t ArrowMultiplier(float x) {
  if (x < -3.7f) return 2;
  if (-3.7f < x && x < -1.4f) return 3;
  if (-1.4f < x && x < 1.0f) return 5;
  if (1.0f < x && x < 3.3f) return 3;
  return 2;
}

}  // namespace TheGame::Scripts
