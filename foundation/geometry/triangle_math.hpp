#pragma once
// Barycentric coordinates and point-in-triangle tests. No input is validated:
// a zero-area triangle gives non-finite barycentric weights.
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakLib::Math::TriangleMath {

/// The weights of p as (weight of B, weight of C, weight of A).
plat::Vector3 Barycentric(plat::Vector3 p, plat::Vector3 triangleA, plat::Vector3 triangleB,
                          plat::Vector3 triangleC);

/// Inside or on the triangle, for either winding.
bool IsPointInsideTriangle1(plat::Vector2 triangleA, plat::Vector2 triangleB, plat::Vector2 triangleC,
                            plat::Vector2 point);

/// Inside or on a counter-clockwise triangle; always false for a clockwise one's interior.
bool IsPointInsideTriangle2(plat::Vector2 triangleA, plat::Vector2 triangleB, plat::Vector2 triangleC,
                            plat::Vector2 point);

/// The point of the filled triangle nearest to point.
plat::Vector3 GetClosestPointOnTriangle(plat::Vector3 triangleA, plat::Vector3 triangleB,
                                        plat::Vector3 triangleC, plat::Vector3 point);

}  // namespace Nuvak::NuvakLib::Math::TriangleMath
