#pragma once
// Shorthands on line renderers: colours, and positions from a point list, a
// polyline sampled at a step, or a cubic Bezier curve.
#include <span>

#include "platform/math/color.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/line_renderer.hpp"

namespace NuvakLib::LineRendererExtensions {

void NuvSetColor(plat::LineRenderer& lineRenderer, plat::Color color);
void NuvSetColor(plat::LineRenderer& lineRenderer, plat::Color startColor, plat::Color endColor);

/// Writes item i at index i; the position count is the caller's to set.
void NuvSetPositions(plat::LineRenderer& lineRenderer, std::span<const plat::Vector3> positions);

/// About the most positions the two writers below make from a step (the count is
/// worked out before writing); a step that would need more is too small for its path.
inline constexpr int MaxPositions = 100000;

/// The first point, then points every stepLength along each segment (the spacing
/// restarts at each corner), each segment ending on its end point. A step that is not
/// positive or too small for the path, or an empty path, is logged and leaves the line
/// unchanged.
void NuvSetPositionsFromPath(plat::LineRenderer& lineRenderer, std::span<const plat::Vector3> path,
                             float stepLength);

/// The curve of the four control points at t = 0, stepLength, 2 stepLength, ... below 1,
/// then the last control point. Fewer than four points or a step that is not positive
/// or too small (see MaxPositions) is logged and leaves the line unchanged.
void NuvSetPositionsFromBezier(plat::LineRenderer& lineRenderer, std::span<const plat::Vector3> bezierPath,
                               float stepLength);

}  // namespace NuvakLib::LineRendererExtensions
