/*
 * Builds outlines as point lists, with the circles computed in 3D by one shared helper and
 * flattened for the 2D forms. The open and the closed circle differ only in the step angle they
 * pass to Ring.
 */
#include "foundation/geometry/shapes.hpp"

#include "platform/math/quaternion.hpp"

namespace NuvakLib::Math::Shapes {
namespace {

// Offsets (0, radius) turned by step degrees per point about z.
std::vector<plat::Vector3> Ring(plat::Vector3 center, float radius, std::int32_t nPoints, float stepDeg) {
  std::vector<plat::Vector3> points;
  // Returns before a negative count could turn into a huge size in reserve; the step, infinite for
  // Circle with 0 points, is then unused.
  if (nPoints <= 0) return points;
  points.reserve(static_cast<std::size_t>(nPoints));
  const plat::Quaternion step = plat::Quaternion::euler(0.0f, 0.0f, stepDeg);
  plat::Vector3 offset(0.0f, radius, 0.0f);
  for (std::int32_t i = 0; i < nPoints; ++i) {
    points.push_back(center + offset);
    // Each offset is turned from the previous one, so rounding errors add up and a closed circle's
    // last point matches its first only approximately. Four points at 90 degrees and radius 1 give
    // (0,1), (-1,0), (0,-1), (1,0).
    offset = step * offset;
  }
  return points;
}

std::vector<plat::Vector2> Flatten(const std::vector<plat::Vector3>& points) {
  std::vector<plat::Vector2> flat;
  flat.reserve(points.size());
  for (const auto& p : points) flat.push_back(p.xy());
  return flat;
}

}  // namespace

std::vector<plat::Vector2> Circle(plat::Vector2 center, float radius, std::int32_t nPoints) {
  return Flatten(Circle(plat::Vector3(center), radius, nPoints));
}

std::vector<plat::Vector3> Circle(plat::Vector3 center, float radius, std::int32_t nPoints) {
  return Ring(center, radius, nPoints, 360.0f / static_cast<float>(nPoints));
}

std::vector<plat::Vector2> CircleLoop(plat::Vector2 center, float radius, std::int32_t nPoints) {
  return Flatten(CircleLoop(plat::Vector3(center), radius, nPoints));
}

std::vector<plat::Vector3> CircleLoop(plat::Vector3 center, float radius, std::int32_t nPoints) {
  // Five points give a step of 90 degrees, four corners and the first again. With one point the
  // step is infinite, but that point is stored before any turn.
  return Ring(center, radius, nPoints, 360.0f / static_cast<float>(nPoints - 1));
}

std::vector<plat::Vector2> Rect(plat::Vector2 center, plat::Vector2 size) {
  const float hw = size.x / 2.0f;
  const float hh = size.y / 2.0f;
  return {{center.x - hw, center.y + hh},
          {center.x + hw, center.y + hh},
          {center.x + hw, center.y - hh},
          {center.x - hw, center.y - hh}};
}

}  // namespace NuvakLib::Math::Shapes
