#pragma once
// Vector helpers: ray points at an axis value or on a plane, orthogonal
// vectors, clockwise angles, distances within a plane, clamping and 2D turns.
// No input is validated: a ray parallel to the chosen plane gives non-finite points.

#include "platform/math/plane.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::Math::VectorMath {

/// The ray's point at height y.
plat::Vector3 RayToPointAtY(const plat::Ray& ray, float y);
plat::Vector3 RayToPointAtZ(const plat::Ray& ray, float z);
plat::Vector3 RayToPointAtX(const plat::Ray& ray, float x);
/// The ray's point at the distance the plane cast reports, whether it hit or not.
plat::Vector3 RayPointOnPlane(const plat::Ray& ray, const plat::Plane& plane);

/// A vector orthogonal to vec: (z, z, -x - y), or (-y - z, x, x) when that one vanishes.
plat::Vector3 GetOrthogonal(plat::Vector3 vec);

/// The clockwise angle from `from` to `to` in degrees, in [0, 360); 0 for (near) zero vectors.
float ClockwiseAngle(plat::Vector2 from, plat::Vector2 to);
/// The same about axis: a turn whose cross product points along axis counts as counter-clockwise.
float ClockwiseAngle(plat::Vector3 from, plat::Vector3 to, plat::Vector3 axis);

/// Distance between the projections onto the plane through the origin with that normal.
float DistanceOnPlane(plat::Vector3 v1, plat::Vector3 v2, plat::Vector3 planeNormal);
float DistanceOnPlaneXY(plat::Vector3 v1, plat::Vector3 v2);
float DistanceOnPlaneXZ(plat::Vector3 v1, plat::Vector3 v2);
float DistanceOnPlaneYZ(plat::Vector3 v1, plat::Vector3 v2);

/// Each component between the matching components of min and max.
plat::Vector3 Clamp(plat::Vector3 value, plat::Vector3 min, plat::Vector3 max);
plat::Vector3 Clamp(plat::Vector3 value, float min, float max);

/// Counter-clockwise by degrees.
plat::Vector2 Rotate(plat::Vector2 v, float degrees);
/// A quarter turn clockwise: (y, -x).
plat::Vector2 Rotate90(plat::Vector2 v);
/// A quarter turn counter-clockwise: (-y, x).
plat::Vector2 RotateMinus90(plat::Vector2 v);

}  // namespace NuvakLib::Math::VectorMath
