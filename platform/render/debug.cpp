#include "platform/render/debug.hpp"

#include <algorithm>

#include "platform/core/player.hpp"
#include "platform/core/time.hpp"

namespace plat {

void Debug::drawLine(Vector3 start, Vector3 end, Color color, float duration) {
  // Lines age on unscaled time, so that they still go away while the game is paused.
  static const bool expiring =
      (Player::addHook(PlayerPhase::FrameEnd, [] { expireLines(Time::unscaledDeltaTime()); }), true);
  (void)expiring;
  lines_.push_back({start, end, color, duration});
}

void Debug::drawRay(Vector3 start, Vector3 direction, Color color, float duration) {
  drawLine(start, start + direction, color, duration);
}

void Debug::expireLines(float deltaTime) {
  for (DebugLine& line : lines_) line.remaining -= deltaTime;
  // "Not above zero" also drops NaN durations.
  std::erase_if(lines_, [](const DebugLine& line) { return !(line.remaining > 0.0f); });
}

}  // namespace plat
