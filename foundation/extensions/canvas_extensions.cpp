/*
 * Reads a canvas's size through its transform, using a checked cast so that a canvas with a plain
 * transform yields zero instead of failing.
 */
#include "foundation/extensions/canvas_extensions.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace NuvakLib::CanvasExtensions {

plat::Vector2 NuvSizeDelta(const plat::Canvas& c) {
  const auto* rect = dynamic_cast<const plat::RectTransform*>(&c.transform());
  return rect != nullptr ? rect->sizeDelta() : plat::Vector2::zero();
}

}  // namespace NuvakLib::CanvasExtensions
