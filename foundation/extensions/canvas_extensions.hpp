#pragma once
// Shorthands on canvases.
#include "platform/math/vector2.hpp"
#include "platform/ui/canvas.hpp"

namespace NuvakLib::CanvasExtensions {

/// The size delta of the canvas's rectangle transform (zero when its transform is not one).
plat::Vector2 NuvSizeDelta(const plat::Canvas& c);

}  // namespace NuvakLib::CanvasExtensions
