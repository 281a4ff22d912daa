#pragma once
// The shared-face neighbour test: two fragments touch when a face of one lies
// within `expand` (plus a millimetre of slack) of a face plane of the other,
// the faces look at each other, and they overlap with some area. Cells cut from
// one piece share their bisector faces exactly; pieces laid side by side touch
// through their outer faces.

#include <utility>
#include <vector>

#include "platform/demolition/convex_polyhedron.hpp"

namespace plat {

/// The slack added to `expand`, in world units.
inline constexpr double linkSlack = 1e-3;
/// The least overlap area of two touching faces, in square world units.
inline constexpr double linkMinArea = 1e-6;

/// Pairs (i, j) with i < j of solids that touch, sorted. The solids share one frame.
std::vector<std::pair<int, int>> touchingPairs(const std::vector<ConvexPolyhedron>& solids, double expand);

}  // namespace plat
