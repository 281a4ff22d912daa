/*
 * Turns float colours into bytes channel by channel: 0.2 becomes 51, and 2.0 is clamped to 255.
 */
#include "platform/render/color32.hpp"

#include <cmath>

#include "platform/math/mathf.hpp"

namespace plat {

namespace {

std::uint8_t toByte(float channel) {
  // NaN has no integer value to round to.
  if (std::isnan(channel)) return 0;
  return static_cast<std::uint8_t>(Mathf::roundToInt(Mathf::clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color32::fromColor(Color color) {
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace plat
