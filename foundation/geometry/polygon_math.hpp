#pragma once
// Polygons as ordered point lists, closed implicitly (the last point joins the
// first). The Vector3 forms use x and y only, except ResizePolygon, which works
// in 3D. No input is validated.
#include <vector>

#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::Math::PolygonMath {

/// The signed shoelace area: positive for counter-clockwise order in a y-up frame.
float Area(const std::vector<plat::Vector2>& points);
float Area(const std::vector<plat::Vector3>& points);

/// Area(points) > 0.
bool IsClockwise(const std::vector<plat::Vector2>& points);
bool IsClockwise(const std::vector<plat::Vector3>& points);

/// Moves every point by `offset` along its corner's bisector, in place and in order,
/// so each move already sees its predecessor's new position.
void ResizePolygon(std::vector<plat::Vector2>& polygon, float offset);
void ResizePolygon(std::vector<plat::Vector3>& polygon, float offset);

/// Even-odd crossing test.
bool IsInsidePolygon(const std::vector<plat::Vector2>& polygon, plat::Vector2 point);
bool IsInsidePolygon(const std::vector<plat::Vector3>& polygon, plat::Vector2 point);

/// One outline around the polygon and then around the hole, joined by a bridge from the
/// hole's rightmost point to the nearest edge end on its right (no visibility test).
std::vector<plat::Vector2> Combine(const std::vector<plat::Vector2>& polygon,
                                   const std::vector<plat::Vector2>& hole);

/// Every hole merged into the path, the hole with the largest x first.
std::vector<plat::Vector2> CombineAll(const std::vector<plat::Vector2>& path,
                                      const std::vector<std::vector<plat::Vector2>>& holes);

}  // namespace NuvakLib::Math::PolygonMath
