/*
 * The 3D counterpart of a two-point segment: midpoint and end-to-end vectors are derived from the
 * public points on demand, so changing an end leaves nothing stale.
 */
#pragma once

#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakLib::Math {

/// A 3D line segment between two points.
struct Line3D {
  plat::Vector3 p1;
  plat::Vector3 p2;

  constexpr Line3D() = default;
  constexpr Line3D(plat::Vector3 p1, plat::Vector3 p2) : p1(p1), p2(p2) {}

  constexpr plat::Vector3 MidPos() const { return (p1 + p2) / 2.0f; }
  constexpr plat::Vector3 P1toP2() const { return p2 - p1; }
  constexpr plat::Vector3 P2toP1() const { return p1 - p2; }
};

}  // namespace Nuvak::NuvakLib::Math
