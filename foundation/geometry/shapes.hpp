#pragma once
// Point lists of circles and rectangles. The Vector3 forms keep center.z for every point.
#include <cstdint>
#include <vector>

#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::Math::Shapes {

/// nPoints points, the first at center + (0, radius), each next one turned by
/// 360 / nPoints degrees about z (x towards y); not closed.
std::vector<plat::Vector2> Circle(plat::Vector2 center, float radius, std::int32_t nPoints);
std::vector<plat::Vector3> Circle(plat::Vector3 center, float radius, std::int32_t nPoints);

/// nPoints points with the step 360 / (nPoints - 1) degrees: the last repeats the first.
std::vector<plat::Vector2> CircleLoop(plat::Vector2 center, float radius, std::int32_t nPoints);
std::vector<plat::Vector3> CircleLoop(plat::Vector3 center, float radius, std::int32_t nPoints);

/// Top left, top right, bottom right, bottom left.
std::vector<plat::Vector2> Rect(plat::Vector2 center, plat::Vector2 size);

}  // namespace NuvakLib::Math::Shapes
