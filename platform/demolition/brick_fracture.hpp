#pragma once
// The brick-pattern cut: the solid split along a grid over its bounds.

#include <vector>

#include "platform/demolition/brick_settings.hpp"
#include "platform/demolition/convex_polyhedron.hpp"

namespace plat {

/// The non-empty grid cells, x fastest, then y, then z. Counts below 1 count as 1.
std::vector<ConvexPolyhedron> brickCells(const ConvexPolyhedron& solid, const BrickSettings& bricks);

}  // namespace plat
