#include "foundation/paths/bezier_math.hpp"

#include <cmath>
#include <string>

#include "foundation/foundation_exception.hpp"

namespace NuvakGame::Templates::Spline::BezierMath {

namespace {

void CheckCurve(Points points, std::int32_t startIdx, const char* operation) {
  if (startIdx < 0 || static_cast<std::size_t>(startIdx) + 4 > points.size())
    throw ::NuvakLib::FoundationException(std::string("BezierMath::") + operation +
                                          ": no four points from index " + std::to_string(startIdx) + " in " +
                                          std::to_string(points.size()));
}

float Clamp01(float t) {
  if (t < 0.0f) return 0.0f;
  if (t > 1.0f) return 1.0f;
  return t;
}

// The derivative and its length without the bounds test, for the inner loops.
plat::Vector3 Derivative(const plat::Vector3* p, float t) {
  return 3.0f * (p[1] - p[0]) + 6.0f * t * (p[0] - 2.0f * p[1] + p[2]) +
         3.0f * t * t * (-p[0] + 3.0f * p[1] - 3.0f * p[2] + p[3]);
}

float Integrand(const plat::Vector3* p, float t) { return Derivative(p, t).magnitude(); }

float Simpsons(const plat::Vector3* p, float tStart, float tEnd) {
  constexpr int kIntervals = 20;
  const float h = (tEnd - tStart) / static_cast<float>(kIntervals);
  float odd = 0.0f;
  for (int i = 1; i < kIntervals; i += 2) odd += Integrand(p, tStart + static_cast<float>(i) * h);
  float even = 0.0f;
  for (int i = 2; i < kIntervals; i += 2) even += Integrand(p, tStart + static_cast<float>(i) * h);
  return h / 3.0f * (Integrand(p, tStart) + Integrand(p, tEnd) + 4.0f * odd + 2.0f * even);
}

}  // namespace

plat::Vector3 GetPoint(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3, float t) {
  t = Clamp01(t);
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

plat::Vector3 GetPoint(Points points, std::int32_t startPointIdx, float t) {
  CheckCurve(points, startPointIdx, "GetPoint");
  const plat::Vector3* p = points.data() + startPointIdx;
  return GetPoint(p[0], p[1], p[2], p[3], t);
}

plat::Vector3 GetFirstDerivative(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3,
                                 float t) {
  t = Clamp01(t);
  const float u = 1.0f - t;
  return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

plat::Vector3 DeCasteljausAlgorithmDerivative(Points points, std::int32_t startIdx, float t) {
  CheckCurve(points, startIdx, "DeCasteljausAlgorithmDerivative");
  return Derivative(points.data() + startIdx, t);
}

float GetArcLengthIntegrand(Points points, std::int32_t startIdx, float t) {
  CheckCurve(points, startIdx, "GetArcLengthIntegrand");
  return Integrand(points.data() + startIdx, t);
}

float GetLengthSimpsons(Points points, std::int32_t startIdx, float tStart, float tEnd) {
  CheckCurve(points, startIdx, "GetLengthSimpsons");
  return Simpsons(points.data() + startIdx, tStart, tEnd);
}

float GetTValueAtDistance(Points points, std::int32_t startIdx, float distance, float totalLength,
                          std::int32_t nMaxIterations, float error) {
  CheckCurve(points, startIdx, "GetTValueAtDistance");
  const plat::Vector3* p = points.data() + startIdx;
  float t = distance / totalLength;
  // A curve of zero length: every parameter is the same point.
  if (!std::isfinite(t)) return 0.0f;
  for (std::int32_t i = 0; i < nMaxIterations; ++i) {
    const float slope = Integrand(p, t);
    const float next = t - (Simpsons(p, 0.0f, t) - distance) / slope;
    // A zero derivative (the curve rests at t) leaves no step to take.
    if (!std::isfinite(next)) return t;
    if (std::fabs(next - t) < error) return t;
    t = next;
  }
  return t;
}

plat::Vector3 GetPositionAtDistance(Points points, std::int32_t startIdx, float distance, float totalLength,
                                    std::int32_t maxIterations, float error) {
  return GetPoint(points, startIdx,
                  GetTValueAtDistance(points, startIdx, distance, totalLength, maxIterations, error));
}

void Split(Points points, std::span<plat::Vector3> leftResultBuffer,
           std::span<plat::Vector3> rightResultBuffer) {
  CheckCurve(points, 0, "Split");
  if (leftResultBuffer.size() < 4 || rightResultBuffer.size() < 4)
    throw ::NuvakLib::FoundationException("BezierMath::Split: each result buffer needs four points");
  plat::Vector3 table[4][4];
  for (int j = 0; j < 4; ++j) table[0][j] = points[static_cast<std::size_t>(j)];
  for (int r = 1; r < 4; ++r)
    for (int j = 0; j < 4 - r; ++j) table[r][j] = (table[r - 1][j] + table[r - 1][j + 1]) * 0.5f;
  for (int j = 0; j < 4; ++j) {
    leftResultBuffer[static_cast<std::size_t>(j)] = table[j][0];
    rightResultBuffer[static_cast<std::size_t>(j)] = table[3 - j][j];
  }
}

}  // namespace NuvakGame::Templates::Spline::BezierMath
