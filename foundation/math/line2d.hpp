/*
 * A plain pair of 2D end points that yields its midpoint and the unnormalized vector between the
 * ends, in either direction, computed on each call.
 */
#pragma once

#include "platform/math/vector2.hpp"

namespace Nuvak::NuvakLib::Math {

/// A 2D line segment between two points.
struct Line2D {
  plat::Vector2 p1;
  plat::Vector2 p2;

  constexpr Line2D() = default;
  constexpr Line2D(plat::Vector2 p1, plat::Vector2 p2) : p1(p1), p2(p2) {}

  constexpr plat::Vector2 MidPos() const { return (p1 + p2) / 2.0f; }
  constexpr plat::Vector2 P1toP2() const { return p2 - p1; }
  constexpr plat::Vector2 P2toP1() const { return p1 - p2; }
};

}  // namespace Nuvak::NuvakLib::Math
