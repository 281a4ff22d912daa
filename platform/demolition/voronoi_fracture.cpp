/*
 * Splits a convex solid into one cell per seeded site. Sites come from random points in the
 * bounding box, kept when they fall inside the solid and clear of earlier sites. Each cell starts
 * as the whole solid and is clipped against the other sites nearest first, so it shrinks early and
 * distant sites can be skipped.
 */
#include "platform/demolition/voronoi_fracture.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/demolition/fracture_random.hpp"

namespace plat {

using detail::Plane3d;
using detail::Vec3d;

namespace {

double sizeOf(const ConvexPolyhedron& solid) {
  Vec3d min, max;
  solid.bounds(min, max);
  return detail::length(max - min);
}

}  // namespace

std::vector<Vec3d> voronoiSites(const ConvexPolyhedron& solid, int amount, std::int32_t seed) {
  std::vector<Vec3d> sites;
  if (solid.empty() || amount <= 0) return sites;
  Vec3d min, max;
  solid.bounds(min, max);
  const double size = detail::length(max - min);
  // Sites closer than a hundredth of the mean cell size would make slivers.
  const double spacing = 0.01 * std::cbrt(solid.volume() / amount);
  const double margin = size * 1e-4;
  FractureRandom random(seed);
  // The cap ends the loop when a thin solid or the spacing rejects nearly every point.
  const long long attempts = 1000LL * amount;
  for (long long tries = 0; tries < attempts && static_cast<int>(sites.size()) < amount; ++tries) {
    Vec3d p;
    // Each attempt draws three values, x then y then z, even if the point is rejected. Changing
    // the number or order of draws changes the fragments that a given seed yields.
    for (int a = 0; a < 3; ++a) p[a] = min[a] + (max[a] - min[a]) * random.value();
    if (!solid.contains(p, margin)) continue;
    if (std::any_of(sites.begin(), sites.end(), [&](Vec3d s) { return detail::length(s - p) < spacing; }))
      continue;
    sites.push_back(p);
  }
  return sites;
}

std::vector<ConvexPolyhedron> voronoiCells(const ConvexPolyhedron& solid, int amount, std::int32_t seed) {
  const std::vector<Vec3d> sites = voronoiSites(solid, amount, seed);
  const double tol = sizeOf(solid) * 1e-9;
  std::vector<ConvexPolyhedron> cells;
  cells.reserve(sites.size());
  std::vector<int> order(sites.size());
  std::vector<double> gap(sites.size());
  for (std::size_t i = 0; i < sites.size(); ++i) {
    for (std::size_t j = 0; j < sites.size(); ++j) gap[j] = detail::length(sites[j] - sites[i]);
    std::iota(order.begin(), order.end(), 0);
    // Equal distances fall back to the index, so the clipping order is the same on each run.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return gap[a] < gap[b] || (gap[a] == gap[b] && a < b); });
    ConvexPolyhedron cell = solid;
    for (int j : order) {
      // The site's distance to itself is zero, which would divide by zero in the normal below.
      if (j == static_cast<int>(i)) continue;
      // A bisector farther than the cell's farthest corner cannot cut it, nor can any later one.
      if (gap[j] * 0.5 > cell.maxDistance(sites[i]) + tol) break;
      const Vec3d normal = (sites[j] - sites[i]) / gap[j];
      // The plane passes through the midpoint and faces site j. For sites at x = 2 and x = 6 its
      // offset is 4, and the first cell keeps x up to 4.
      const Plane3d bisector{normal, detail::dot(normal, (sites[i] + sites[j]) * 0.5)};
      cell = cell.clipped(bisector, FaceKind::Cut, tol);
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace plat
