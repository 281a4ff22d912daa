/*
 * Edits a line's points behind count and index checks. setPosition and setPositions write only
 * into points that already exist, so setPositionCount has to make room first.
 */
#include "platform/render/line_renderer.hpp"

#include <algorithm>
#include <string>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"

namespace plat {

void LineRenderer::setPositionCount(int count) {
  if (count < 0) {
    base::Log::error("LineRenderer on '" + gameObject().name() + "': setPositionCount(" +
                     std::to_string(count) + ") ignored");
    return;
  }
  // Shrinking drops points from the end, and growing again does not bring them back.
  positions_.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::getPosition(int index) const {
  if (!validIndex(index, "getPosition")) return Vector3::zero();
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::setPosition(int index, Vector3 position) {
  if (validIndex(index, "setPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::setPositions(std::span<const Vector3> positions) {
  // Five points given to a line of three write the first three; the rest are dropped without a log
  // entry.
  const std::size_t count = std::min(positions.size(), positions_.size());
  std::copy_n(positions.begin(), count, positions_.begin());
}

// Shared by getPosition and setPosition; operation only names the caller in the log.
bool LineRenderer::validIndex(int index, const char* operation) const {
  if (index >= 0 && index < positionCount()) return true;
  base::Log::error("LineRenderer on '" + gameObject().name() + "': " + operation + ": index " +
                   std::to_string(index) + " is outside the " + std::to_string(positionCount()) +
                   " positions");
  return false;
}

}  // namespace plat
