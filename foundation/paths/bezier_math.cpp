/*
 * Evaluates cubic Bezier curves held as four consecutive points in a list, measures their length,
 * splits them and finds the parameter for a distance. CheckCurve guards the list access before a
 * curve's points are read. Length is the integral of the derivative's magnitude by Simpson's rule,
 * and GetTValueAtDistance repeats that integral inside a Newton iteration, whose result
 * GetPositionAtDistance turns into a point.
 */
#include "foundation/paths/bezier_math.hpp"

#include <cmath>

#if defined(__SSE2__)
#include <immintrin.h>
#endif
#include <string>

#include "foundation/foundation_exception.hpp"

namespace NuvakGame::Templates::Spline::BezierMath {

namespace {

void CheckCurve(Points points, std::int32_t startIdx, const char* operation) {
  // The sign must be tested first: cast to std::size_t, -1 becomes the largest value, and adding 4
  // wraps it to 3, which could pass.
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

// The derivative's polynomial coefficients, worked out once for the inner loops:
// B'(t) = a + 6t b + 3t^2 c, evaluated in that order so that every value is the
// same whether the coefficients are hoisted or not.
struct DerivativeCoefficients {
  // Points evenly spaced on a line, such as 0, 1, 2, 3, give b = c = 0 and a constant speed of 3.
  plat::Vector3 a, b, c;
  explicit DerivativeCoefficients(const plat::Vector3* p)
      : a(3.0f * (p[1] - p[0])), b(p[0] - 2.0f * p[1] + p[2]), c(-p[0] + 3.0f * p[1] - 3.0f * p[2] + p[3]) {}
  plat::Vector3 At(float t) const { return a + 6.0f * t * b + 3.0f * t * t * c; }
  float Length(float t) const { return At(t).magnitude(); }
};

plat::Vector3 Derivative(const plat::Vector3* p, float t) { return DerivativeCoefficients(p).At(t); }

float Integrand(const plat::Vector3* p, float t) { return Derivative(p, t).magnitude(); }

// Simpson's rule over 20 intervals. The lengths at the samples are worked out
// four at a time where the processor can, with the scalar operations' order per
// sample, and added in the scalar order, so either way gives the same sum.
float Simpsons(const DerivativeCoefficients& d, float tStart, float tEnd) {
  // Simpson's rule needs an even number of intervals.
  constexpr int kIntervals = 20;
  const float h = (tEnd - tStart) / static_cast<float>(kIntervals);
  // The vector loop's last pass starts at 20 and stores up to index 23, hence 24 slots;
  // _mm_store_ps needs the 16-byte alignment.
  alignas(16) float lengths[kIntervals + 4];
#if defined(__SSE2__)
  const __m128 ax = _mm_set1_ps(d.a.x), ay = _mm_set1_ps(d.a.y), az = _mm_set1_ps(d.a.z);
  const __m128 bx = _mm_set1_ps(d.b.x), by = _mm_set1_ps(d.b.y), bz = _mm_set1_ps(d.b.z);
  const __m128 cx = _mm_set1_ps(d.c.x), cy = _mm_set1_ps(d.c.y), cz = _mm_set1_ps(d.c.z);
  const __m128 six = _mm_set1_ps(6.0f), three = _mm_set1_ps(3.0f);
  const __m128 start = _mm_set1_ps(tStart), step = _mm_set1_ps(h);
  for (int i = 0; i <= kIntervals; i += 4) {
    const __m128 index = _mm_setr_ps(static_cast<float>(i), static_cast<float>(i + 1),
                                     static_cast<float>(i + 2), static_cast<float>(i + 3));
    const __m128 t = _mm_add_ps(start, _mm_mul_ps(index, step));
    const __m128 s6 = _mm_mul_ps(six, t);
    const __m128 s3 = _mm_mul_ps(_mm_mul_ps(three, t), t);
    const __m128 x = _mm_add_ps(_mm_add_ps(ax, _mm_mul_ps(s6, bx)), _mm_mul_ps(s3, cx));
    const __m128 y = _mm_add_ps(_mm_add_ps(ay, _mm_mul_ps(s6, by)), _mm_mul_ps(s3, cy));
    const __m128 z = _mm_add_ps(_mm_add_ps(az, _mm_mul_ps(s6, bz)), _mm_mul_ps(s3, cz));
    const __m128 sqr = _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z));
    _mm_store_ps(lengths + i, _mm_sqrt_ps(sqr));
  }
#else
  for (int i = 1; i < kIntervals; ++i) lengths[i] = d.Length(tStart + static_cast<float>(i) * h);
#endif
  // Both sums leave out the two end samples, which the return line computes itself, so the scalar
  // branch need not fill slots 0 and 20.
  float odd = 0.0f;
  for (int i = 1; i < kIntervals; i += 2) odd += lengths[i];
  float even = 0.0f;
  for (int i = 2; i < kIntervals; i += 2) even += lengths[i];
  // The weights run 1, 4, 2, 4, ..., 4, 1. With tEnd below tStart, h and the result are negative,
  // so a Newton step that lands below 0 still gets a usable signed length.
  return h / 3.0f * (d.Length(tStart) + d.Length(tEnd) + 4.0f * odd + 2.0f * even);
}

}  // namespace

plat::Vector3 GetPoint(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3, float t) {
  t = Clamp01(t);
  const float u = 1.0f - t;
  // The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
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

// Unlike GetFirstDerivative, this does not clamp t, nor does GetArcLengthIntegrand: outside [0, 1]
// the polynomial simply continues.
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
  return Simpsons(DerivativeCoefficients(points.data() + startIdx), tStart, tEnd);
}

float GetTValueAtDistance(Points points, std::int32_t startIdx, float distance, float totalLength,
                          std::int32_t nMaxIterations, float error) {
  CheckCurve(points, startIdx, "GetTValueAtDistance");
  const DerivativeCoefficients d(points.data() + startIdx);
  float t = distance / totalLength;
  // A curve of zero length: every parameter is the same point.
  if (!std::isfinite(t)) return 0.0f;
  for (std::int32_t i = 0; i < nMaxIterations; ++i) {
    const float slope = d.Length(t);
    // Newton's step for length(0, t) = distance; the length's derivative with respect to t is the
    // speed at t.
    const float next = t - (Simpsons(d, 0.0f, t) - distance) / slope;
    // A zero derivative (the curve rests at t) leaves no step to take.
    if (!std::isfinite(next)) return t;
    // error bounds the step in t, not a distance along the curve.
    if (std::fabs(next - t) < error) return t;
    t = next;
  }
  // Out of iterations: the latest estimate is returned without any sign that it has not settled.
  return t;
}

plat::Vector3 GetPositionAtDistance(Points points, std::int32_t startIdx, float distance, float totalLength,
                                    std::int32_t maxIterations, float error) {
  // GetPoint clamps t, so a solution outside [0, 1] lands on an end point of the curve.
  return GetPoint(points, startIdx,
                  GetTValueAtDistance(points, startIdx, distance, totalLength, maxIterations, error));
}

void Split(Points points, std::span<plat::Vector3> leftResultBuffer,
           std::span<plat::Vector3> rightResultBuffer) {
  CheckCurve(points, 0, "Split");
  if (leftResultBuffer.size() < 4 || rightResultBuffer.size() < 4)
    throw ::NuvakLib::FoundationException("BezierMath::Split: each result buffer needs four points");
  // Row r holds the midpoints of neighbours in row r - 1. Copying the points in first means the
  // buffers may overlap the input.
  plat::Vector3 table[4][4];
  for (int j = 0; j < 4; ++j) table[0][j] = points[static_cast<std::size_t>(j)];
  for (int r = 1; r < 4; ++r)
    for (int j = 0; j < 4 - r; ++j) table[r][j] = (table[r - 1][j] + table[r - 1][j + 1]) * 0.5f;
  // The left half takes the first entry of each row, the right half the last ones from the bottom
  // row up. Points 0, 4, 4, 0 give 0, 2, 3, 3 and 3, 3, 2, 0; both share table[3][0], the curve's
  // point at t = 0.5.
  for (int j = 0; j < 4; ++j) {
    leftResultBuffer[static_cast<std::size_t>(j)] = table[j][0];
    rightResultBuffer[static_cast<std::size_t>(j)] = table[3 - j][j];
  }
}

}  // namespace NuvakGame::Templates::Spline::BezierMath
