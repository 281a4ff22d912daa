#pragma once
// Cubic Bezier curves: point, first derivative, arc length by Simpson's rule
// over 20 intervals, the parameter at an arc length by Newton steps, and
// subdivision at the middle. A curve is four points, or the four points of an
// array from a start index (a chain stores curve k from index 3k). Fewer than
// four points from the start index throws NuvakLib::FoundationException.
//
// Degenerate curves give defined results, never NaN from the curve itself: a
// curve of zero length has parameter 0 at every distance, and a Newton step
// where the curve does not move (a zero derivative) stops at the estimate so far.

#include <cstdint>
#include <span>

#include "foundation/foundation_exception.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakGame::Templates::Spline::BezierMath {

inline constexpr std::int32_t MaxIterationNumber = 32;
inline constexpr float DefaultTargetError = 0.001f;

using Points = std::span<const plat::Vector3>;

/// The curve's point at t clamped to [0, 1].
plat::Vector3 GetPoint(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3, float t);
plat::Vector3 GetPoint(Points points, std::int32_t startPointIdx, float t);
/// The first derivative at t clamped to [0, 1].
plat::Vector3 GetFirstDerivative(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3,
                                 float t);
/// The first derivative in polynomial form; t is not clamped.
plat::Vector3 DeCasteljausAlgorithmDerivative(Points points, std::int32_t startIdx, float t);
/// The length of the derivative at t.
float GetArcLengthIntegrand(Points points, std::int32_t startIdx, float t);
/// The arc length between two parameters: composite Simpson's rule, 20 intervals.
float GetLengthSimpsons(Points points, std::int32_t startIdx, float tStart, float tEnd);
/// The parameter at arc length distance, starting from distance / totalLength and taking
/// up to nMaxIterations Newton steps until one moves less than error. Not clamped.
float GetTValueAtDistance(Points points, std::int32_t startIdx, float distance, float totalLength,
                          std::int32_t nMaxIterations, float error);
plat::Vector3 GetPositionAtDistance(Points points, std::int32_t startIdx, float distance, float totalLength,
                                    std::int32_t maxIterations, float error);
/// De Casteljau at t = 0.5 over points[0..3]: left runs from p0 to the middle, right from
/// the middle to p3. Each result holds at least four points.
void Split(Points points, std::span<plat::Vector3> leftResultBuffer,
           std::span<plat::Vector3> rightResultBuffer);

}  // namespace NuvakGame::Templates::Spline::BezierMath
