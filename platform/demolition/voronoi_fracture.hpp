#pragma once
// Voronoi cutting of a convex solid: `amount` sites drawn inside it from a seed,
// each cell the solid clipped by the bisector planes towards the other sites.
// The cells fill the solid without overlap; their cut faces have kind Cut.

#include <cstdint>
#include <vector>

#include "platform/demolition/convex_polyhedron.hpp"

namespace plat {

/// Sites drawn from `seed`, at least a small spacing apart, inside the solid.
/// Fewer than `amount` only when the solid is too thin to hold them.
std::vector<detail::Vec3d> voronoiSites(const ConvexPolyhedron& solid, int amount, std::int32_t seed);

/// One cell per site, in site order; nothing for an empty solid or amount <= 0.
std::vector<ConvexPolyhedron> voronoiCells(const ConvexPolyhedron& solid, int amount, std::int32_t seed);

}  // namespace plat
