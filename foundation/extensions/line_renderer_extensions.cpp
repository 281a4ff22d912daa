/*
 * Fills line renderers with colours and positions. The two writers that sample by a step follow
 * one sequence: UsableStep and WithinBound judge the step, then the line is cut back to its first
 * point and Append adds the samples one by one. All checks come before the first write, so a
 * refused call logs an error and keeps the old line.
 */
#include "foundation/extensions/line_renderer_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log.hpp"
#include "foundation/paths/bezier_math.hpp"
#include "foundation/paths/path_math.hpp"
#include "platform/core/game_object.hpp"

namespace NuvakLib::LineRendererExtensions {
namespace {

// A step that never advances would loop forever.
bool UsableStep(const plat::LineRenderer& lineRenderer, float stepLength, const char* operation) {
  // A NaN step fails this test too, since comparisons with NaN are false.
  if (stepLength > 0.0f) return true;
  base::Log::error(std::string(operation) + " on \"" + lineRenderer.gameObject().name() + "\": step length " +
                   std::to_string(stepLength) + " is not positive; the line is left unchanged");
  return false;
}

// A tiny positive step would write millions of positions. `needed` is computed in double
// precision, so a huge or non-finite count is refused too.
bool WithinBound(const plat::LineRenderer& lineRenderer, double needed, float stepLength, double span,
                 const char* operation) {
  // A NaN count also fails here and takes the error path; exactly MaxPositions is still accepted.
  if (needed <= static_cast<double>(MaxPositions)) return true;
  base::Log::error(std::string(operation) + " on \"" + lineRenderer.gameObject().name() + "\": step length " +
                   std::to_string(stepLength) + " is too small for a span of " + std::to_string(span) +
                   " (it needs " + std::to_string(needed) + " positions, at most " +
                   std::to_string(MaxPositions) + "); the line is left unchanged");
  return false;
}

// The count has to grow before the write, so that the new last index exists.
void Append(plat::LineRenderer& lineRenderer, plat::Vector3 position) {
  const int index = lineRenderer.positionCount();
  lineRenderer.setPositionCount(index + 1);
  lineRenderer.setPosition(index, position);
}

}  // namespace

void NuvSetColor(plat::LineRenderer& lineRenderer, plat::Color color) {
  NuvSetColor(lineRenderer, color, color);
}

void NuvSetColor(plat::LineRenderer& lineRenderer, plat::Color startColor, plat::Color endColor) {
  lineRenderer.setStartColor(startColor);
  lineRenderer.setEndColor(endColor);
}

// Slots beyond the end of positions keep their old values, because the count is not touched.
void NuvSetPositions(plat::LineRenderer& lineRenderer, std::span<const plat::Vector3> positions) {
  for (std::size_t i = 0; i < positions.size(); ++i)
    lineRenderer.setPosition(static_cast<int>(i), positions[i]);
}

void NuvSetPositionsFromPath(plat::LineRenderer& lineRenderer, std::span<const plat::Vector3> path,
                             float stepLength) {
  if (!UsableStep(lineRenderer, stepLength, "NuvSetPositionsFromPath")) return;
  if (path.empty()) {
    base::Log::error("NuvSetPositionsFromPath on \"" + lineRenderer.gameObject().name() +
                     "\": the path is empty; the line is left unchanged");
    return;
  }
  // Each segment takes ceil(length / step) positions, at least one (its end point).
  double needed = 1.0;
  double length = 0.0;
  // Segments of length 1 and 2.5 with step 1 need 1 + 1 + 3 = 5 positions. Two equal points in a
  // row still cost one, as the loop below appends at least once per segment.
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double segment = plat::Vector3::distance(path[i - 1], path[i]);
    needed += std::max(1.0, std::ceil(segment / stepLength));
    length += segment;
  }
  if (!WithinBound(lineRenderer, needed, stepLength, length, "NuvSetPositionsFromPath")) return;
  // The old positions are given up from here on; a path of one point ends with just this position.
  lineRenderer.setPositionCount(1);
  lineRenderer.setPosition(0, path[0]);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const std::span<const plat::Vector3> segment = path.subspan(i - 1, 2);
    // Each segment gets its own two-point span and a new walker, so no leftover distance is
    // carried across a corner.
    Math::PathWalker walker{0, 0.0f, segment[0]};
    bool reachedEnd = false;
    while (!reachedEnd) {
      reachedEnd = Math::PathMath::Walk(segment, walker, stepLength);
      // Appending before the flag is tested again keeps the position from the step that reports
      // the end.
      Append(lineRenderer, walker.currentPosition);
    }
  }
}

void NuvSetPositionsFromBezier(plat::LineRenderer& lineRenderer, std::span<const plat::Vector3> bezierPath,
                               float stepLength) {
  if (!UsableStep(lineRenderer, stepLength, "NuvSetPositionsFromBezier")) return;
  // Points after the fourth are accepted but not used.
  if (bezierPath.size() < 4) {
    base::Log::error("NuvSetPositionsFromBezier on \"" + lineRenderer.gameObject().name() +
                     "\": " + std::to_string(bezierPath.size()) +
                     " control points, 4 are needed; the line is left unchanged");
    return;
  }
  // The first point, the samples below t = 1 and the last point.
  if (!WithinBound(lineRenderer, std::ceil(1.0 / stepLength) + 1.0, stepLength, 1.0,
                   "NuvSetPositionsFromBezier"))
    return;
  lineRenderer.setPositionCount(1);
  lineRenderer.setPosition(0, bezierPath[0]);
  // t starts one step in because t = 0 is already written, and the end point is appended exactly
  // rather than sampled. A step of 0.3 gives t = 0, 0.3, 0.6 and 0.9 plus the end: 5 positions,
  // matching ceil(1 / 0.3) + 1.
  for (float t = stepLength; t < 1.0f; t += stepLength)
    Append(lineRenderer, NuvakGame::Templates::Spline::BezierMath::GetPoint(bezierPath[0], bezierPath[1],
                                                                            bezierPath[2], bezierPath[3], t));
  Append(lineRenderer, bezierPath[3]);
}

}  // namespace NuvakLib::LineRendererExtensions
