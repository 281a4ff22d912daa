/*
 * Computes small geometric results from its arguments alone, apart from the random sign. The
 * largest part rounds polylines: SmoothLine walks the points in order and hands each corner with
 * its two neighbours to RoundCorner, which emits arc points or keeps the corner. Both append
 * through Accept, so the result grows in path order without consecutive repeats.
 */
#include "foundation/geometry/nuv_math.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "foundation/math/vector_math.hpp"
#include "platform/core/random.hpp"
#include "platform/math/mathf.hpp"

namespace NuvakLib::Math::NuvMath {
namespace {

constexpr float MinPointDistance = 1e-45f;

float Cross(plat::Vector2 a, plat::Vector2 b) { return a.x * b.y - a.y * b.x; }

// Compares with the last point only, so a smoothed loop may still end on a point equal to its
// first.
void Accept(std::vector<plat::Vector2>& result, plat::Vector2 p) {
  if (result.empty() || plat::Vector2::distance(result.back(), p) > MinPointDistance) result.push_back(p);
}

void RoundCorner(std::vector<plat::Vector2>& result, plat::Vector2 prev, plat::Vector2 cur,
                 plat::Vector2 next, float radius, float stepAngle) {
  // Both vectors point into the corner, so k is the tangent of half its interior angle. A right
  // angle gives k = 1, and the arc then touches each segment one radius away from cur.
  const plat::Vector2 a = cur - prev;
  const plat::Vector2 h = cur - next;
  const float k = std::fabs(std::tan((std::atan2(a.y, a.x) - std::atan2(h.y, h.x)) / 2.0f));
  float tangentLength = radius / k;
  // A corner may use at most half of its shorter segment, so arcs at both ends of a segment cannot
  // overlap. At a right angle between segments of length 10, radius 8 shrinks to 5.
  const float limit = std::min(a.magnitude(), h.magnitude()) / 2.0f;
  float arcRadius = radius;
  if (tangentLength > limit) {
    tangentLength = limit;
    arcRadius = k * limit;
  }
  const plat::Vector2 t1 = cur - a.normalized() * tangentLength;
  const plat::Vector2 t2 = cur - h.normalized() * tangentLength;
  const plat::Vector2 bisector = (cur - t1) + (cur - t2);
  const plat::Vector2 center =
      cur - bisector.normalized() * std::sqrt(tangentLength * tangentLength + arcRadius * arcRadius);
  const plat::Vector2 from = t1 - center;
  const plat::Vector2 to = t2 - center;
  const float arc = plat::Vector2::angle(from, to);
  const float sign = Cross(from, to) >= 0.0f ? 1.0f : -1.0f;
  const float steps = arc / stepAngle;
  // A NaN or huge quotient must not reach the integer conversion.
  const int count = steps >= 1.0f && steps < 1e6f ? static_cast<int>(steps) : 0;
  // Fewer than two whole steps keep the sharp corner. Otherwise the arc is split evenly: 90
  // degrees at step 40 gives count 2, so three points 45 degrees apart.
  if (count > 1) {
    const plat::Vector2 start = from.normalized();
    for (int i = 0; i <= count; ++i)
      Accept(result, center + VectorMath::Rotate(
                                  start, sign * arc * static_cast<float>(i) / static_cast<float>(count)) *
                                  arcRadius);
  } else {
    Accept(result, cur);
  }
}

}  // namespace

bool IsInsideFieldOfVision(plat::Vector3 pos, plat::Vector3 forwardNormalized, plat::Vector3 targetPos,
                           float visionHalfAngleDeg, float visionStartWidth) {
  // Tested from pos, because the cone below starts further back and would also admit targets
  // between its apex and pos.
  if (plat::Vector3::dot((targetPos - pos).normalized(), forwardNormalized) < 0.0f) return false;
  const plat::Vector3 apex = pos - forwardNormalized * visionStartWidth;
  return plat::Vector3::dot((targetPos - apex).normalized(), forwardNormalized) >
         std::cos(visionHalfAngleDeg * plat::Mathf::deg2Rad);
}

plat::Vector2 GetNormal(plat::Vector2 lineP1, plat::Vector2 lineP2, plat::Vector2 sideP) {
  const plat::Vector2 d = lineP2 - lineP1;
  plat::Vector2 normal(-d.y, d.x);
  if (plat::Vector2::dot(normal, sideP - lineP1) > 0.0f) normal = -normal;
  return normal.normalized();
}

bool AreCollinear(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3) {
  // The sum is twice the triangle's signed area, so the limit is an absolute area and does not
  // scale with the distances between the points.
  return std::fabs(p3.x * (p1.y - p2.y) + p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y)) < 1e-4f;
}

float AngleBetweenLineAndPoint(plat::Vector2 lineStart, plat::Vector2 lineEnd, plat::Vector2 point) {
  return plat::Vector2::angle(lineEnd - lineStart, point - lineStart);
}

std::vector<plat::Vector2> SmoothLine(const std::vector<plat::Vector2>& points, float radius,
                                      float smoothingStepAngle, bool loop) {
  std::vector<plat::Vector2> result;
  const std::size_t n = points.size();
  if (n == 0) return result;
  if (loop) {
    for (std::size_t i = 0; i < n; ++i)
      RoundCorner(result, points[(i + n - 1) % n], points[i], points[(i + 1) % n], radius,
                  smoothingStepAngle);
    return result;
  }
  Accept(result, points[0]);
  // Written as i + 1 < n because n - 1 is unsigned. One point yields one point, as the second
  // Accept drops the repeat.
  for (std::size_t i = 1; i + 1 < n; ++i)
    RoundCorner(result, points[i - 1], points[i], points[i + 1], radius, smoothingStepAngle);
  Accept(result, points[n - 1]);
  return result;
}

float RandomSign() { return plat::Random::value() < 0.5f ? 1.0f : -1.0f; }

plat::Vector3 HermiteInterpolate(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3,
                                 float t, float tension, float bias) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Tension 1 removes both tangents; with tension and bias 0 this is (p2 - p0) / 2, the
  // Catmull-Rom tangent. Bias 1 uses only the incoming segment, -1 only the outgoing one.
  const plat::Vector3 m0 = (p1 - p0) * (1.0f + bias) * (1.0f - tension) / 2.0f +
                           (p2 - p1) * (1.0f - bias) * (1.0f - tension) / 2.0f;
  const plat::Vector3 m1 = (p2 - p1) * (1.0f + bias) * (1.0f - tension) / 2.0f +
                           (p3 - p2) * (1.0f - bias) * (1.0f - tension) / 2.0f;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * p1 + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
         (3.0f * t2 - 2.0f * t3) * p2;
}

}  // namespace NuvakLib::Math::NuvMath
