/*
 * Splits a convex solid by clipping a fresh copy of it to each grid cell. Cells that miss the
 * solid are dropped, so there may be fewer results than grid positions.
 */
#include "platform/demolition/brick_fracture.hpp"

#include <algorithm>

namespace plat {

using detail::Plane3d;
using detail::Vec3d;

std::vector<ConvexPolyhedron> brickCells(const ConvexPolyhedron& solid, const BrickSettings& bricks) {
  std::vector<ConvexPolyhedron> cells;
  if (solid.empty()) return cells;
  const int counts[3] = {std::max(1, bricks.amountX), std::max(1, bricks.amountY),
                         std::max(1, bricks.amountZ)};
  Vec3d min, max;
  solid.bounds(min, max);
  // The tolerance follows the bounds' diagonal: a diagonal of 10 gives 1e-8.
  const double tol = detail::length(max - min) * 1e-9;
  // Neighbouring cells get the same plane from the same k; bounds 0 to 6 in 3 parts are cut at 2
  // and 4.
  auto cutAt = [&](int axis, int k) { return min[axis] + (max[axis] - min[axis]) * k / counts[axis]; };
  int index[3];
  for (index[2] = 0; index[2] < counts[2]; ++index[2]) {
    for (index[1] = 0; index[1] < counts[1]; ++index[1]) {
      for (index[0] = 0; index[0] < counts[0]; ++index[0]) {
        ConvexPolyhedron cell = solid;
        for (int axis = 0; axis < 3 && !cell.empty(); ++axis) {
          Vec3d normal;
          normal[axis] = 1;
          // The outermost sides are not clipped, so the solid's own faces remain there.
          if (index[axis] + 1 < counts[axis]) {
            cell = cell.clipped({normal, cutAt(axis, index[axis] + 1)}, FaceKind::Cut, tol);
          }
          // Negating both normal and offset keeps the other side of the plane.
          if (index[axis] > 0) cell = cell.clipped({-normal, -cutAt(axis, index[axis])}, FaceKind::Cut, tol);
        }
        if (!cell.empty()) cells.push_back(std::move(cell));
      }
    }
  }
  return cells;
}

}  // namespace plat
