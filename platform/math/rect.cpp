/*
 * Hit tests on half-open edges: a point on an edge shared by two neighbours belongs to one.
 */
#include "platform/math/rect.hpp"

namespace plat {

bool Rect::contains(Vector2 point) const {
  // A zero or negative width or height leaves no point inside.
  return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::overlaps(const Rect& other) const {
  return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

}  // namespace plat
