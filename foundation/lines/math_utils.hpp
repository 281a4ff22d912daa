#pragma once
// The demonstration's Bezier formula and the orthogonal vector that seeds the
// first frame of a path.
#include "platform/math/vector3.hpp"

namespace Nuvak::LineRenderer3D::MathUtils {

/// The cubic Bezier point at t (not clamped).
plat::Vector3 CalculateBezier(plat::Vector3 startPos, plat::Vector3 startPosHandle, plat::Vector3 endPos,
                              plat::Vector3 endPosHandle, float t);

/// (vec.y, -vec.x, 0) when vec.z < vec.x, else (0, -vec.z, vec.y): plain components are
/// compared, so directions along -x or -z give the zero vector.
plat::Vector3 GetOrthogonal(plat::Vector3 vec);

}  // namespace Nuvak::LineRenderer3D::MathUtils
