#pragma once

#include "platform/math/vector3.hpp"

namespace NuvakPlugins::Spline {

/// A cursor on a BezierSpline, moved by distance (BezierSpline::Walk, WalkBack).
struct SplineWalker {
  /// The curve it is on.
  int currentCurveIdx = 0;
  /// Distance from that curve's start, along the curve.
  float currentDistance = 0.0f;
  /// World position.
  plat::Vector3 currentPos;
  /// Global parameter 0 to 1; curve k covers [k/n, (k+1)/n].
  float t = 0.0f;
};

}  // namespace NuvakPlugins::Spline
