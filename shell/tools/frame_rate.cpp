/*
 * Turns a frame time into a rate that is always finite.
 */
#include "shell/tools/frame_rate.hpp"

#include <cmath>

namespace TheGame::Scripts {

float FrameRate(float frameTime) {
  // The negated test also catches NaN.
  if (!(frameTime > 0.0f)) return 0.0f;
  const float rate = 1.0f / frameTime;
  return std::isfinite(rate) ? rate : 0.0f;
}

}  // namespace TheGame::Scripts
