#pragma once
// Assorted geometry helpers: a vision cone test, side normals, collinearity,
// corner rounding of polylines and Hermite interpolation. No input is validated.
#include <vector>

#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::Math::NuvMath {

/// False behind pos; otherwise whether the target lies inside the cone of that half angle
/// whose apex sits visionStartWidth behind pos, so the cone is already that wide at pos.
bool IsInsideFieldOfVision(plat::Vector3 pos, plat::Vector3 forwardNormalized, plat::Vector3 targetPos,
                           float visionHalfAngleDeg, float visionStartWidth);

/// The unit normal of the line on the side away from sideP (counter-clockwise when sideP
/// lies on the line); zero for a line shorter than 1e-5.
plat::Vector2 GetNormal(plat::Vector2 lineP1, plat::Vector2 lineP2, plat::Vector2 sideP);

bool AreCollinear(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3);

/// Degrees between lineEnd - lineStart and point - lineStart.
float AngleBetweenLineAndPoint(plat::Vector2 lineStart, plat::Vector2 lineEnd, plat::Vector2 point);

/// A new polyline with every corner replaced by an arc of `radius` (smaller where the
/// neighbouring segments are too short), in steps of about smoothingStepAngle degrees.
/// Exact repeats are dropped. With loop every point is a corner.
std::vector<plat::Vector2> SmoothLine(const std::vector<plat::Vector2>& points, float radius,
                                      float smoothingStepAngle, bool loop);

/// 1 or -1 with equal odds, from the shared random generator.
float RandomSign();

/// The Hermite curve from p1 (t = 0) to p2 (t = 1), p0 and p3 shaping its tangents.
plat::Vector3 HermiteInterpolate(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3,
                                 float t, float tension, float bias);

}  // namespace NuvakLib::Math::NuvMath
