/*
 * Answers line, segment and circle queries, mostly by solving for a parameter that is 0 at a
 * line's first point and 1 at its second. The short intersection overloads forward to the full
 * FindLineIntersection and return one of its flags, and the segment-circle query filters the
 * line-circle result. Both searches over many segments use IsLinesIntersecting for the pair test
 * and differ in which pairs they try. The functions keep no mutable state between calls.
 */
#include "foundation/math/line_math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/mathf.hpp"

namespace Nuvak::NuvakLib::Math::LineMath {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// NaN compares unequal even to itself, so detect a missing point by the returned flag or count, or
// with isnan, not with ==.
const plat::Vector2 kNoPoint{kNaN, kNaN};

float Clamp01(float v) {
  if (v < 0.0f) return 0.0f;
  if (v > 1.0f) return 1.0f;
  return v;
}

}  // namespace

plat::Vector3 GetClosestPointOnLine(plat::Vector3 point, plat::Vector3 lineP1, plat::Vector3 lineP2) {
  const plat::Vector3 d = lineP2 - lineP1;
  // The dot quotient is the position along d, 0 at lineP1 and 1 at lineP2. Coincident points make
  // it 0/0, so the result is NaN.
  return lineP1 + d * (plat::Vector3::dot(point - lineP1, d) / plat::Vector3::dot(d, d));
}

plat::Vector3 GetClosestPointOnLineSegment(plat::Vector3 point, plat::Vector3 lineP1, plat::Vector3 lineP2) {
  const plat::Vector3 c = GetClosestPointOnLine(point, lineP1, lineP2);
  // The vectors from c to the two ends point in opposite directions only when c lies between them.
  // A NaN projection fails the test and falls through to the choice of an end.
  if (plat::Vector3::dot(lineP1 - c, lineP2 - c) < 0.0f) return c;
  return (point - lineP1).sqrMagnitude() < (point - lineP2).sqrMagnitude() ? lineP1 : lineP2;
}

// Solves l1P1 + r t = l2P1 + s u with 2D cross products. For (0,0)-(2,2) and (0,2)-(2,0), denom is
// -8 and t and u are both 0.5.
bool AreLineSegmentsIntersecting(plat::Vector2 l1P1, plat::Vector2 l1P2, plat::Vector2 l2P1,
                                 plat::Vector2 l2P2, bool includeEndPoints) {
  const plat::Vector2 r = l1P2 - l1P1;
  const plat::Vector2 s = l2P2 - l2P1;
  const plat::Vector2 q = l1P1 - l2P1;
  const float denom = r.x * s.y - r.y * s.x;
  // Zero for parallel directions and also when either segment has no length.
  if (denom == 0.0f) return false;
  const float t = (q.y * s.x - q.x * s.y) / denom;
  const float u = (r.x * q.y - r.y * q.x) / denom;
  constexpr float lo = 1e-5f;
  constexpr float hi = 0.99999f;
  if (includeEndPoints) return t >= lo && t <= hi && u >= lo && u <= hi;
  return t > lo && t < hi && u > lo && u < hi;
}

void FindLineIntersection(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                          bool& lineIntersects, bool& segmentIntersects, plat::Vector2& intersection,
                          plat::Vector2& closeP1, plat::Vector2& closeP2) {
  const plat::Vector2 d12 = p2 - p1;
  const plat::Vector2 d34 = p4 - p3;
  const float denom = d12.y * d34.x - d12.x * d34.y;
  float t1 = ((p1.x - p3.x) * d34.y + (p3.y - p1.y) * d34.x) / denom;
  // Parallel lines give an infinite t1, coincident ones 0/0: neither crosses at one point.
  if (!std::isfinite(t1)) {
    lineIntersects = false;
    segmentIntersects = false;
    intersection = kNoPoint;
    closeP1 = kNoPoint;
    closeP2 = kNoPoint;
    return;
  }
  lineIntersects = true;
  intersection = p1 + d12 * t1;
  // The numerator mirrors the one of t1 with the lines exchanged, which turns the sign of the
  // denominator. For (0,0)-(1,0) and (3,-1)-(3,1), t1 = 3 and t2 = 0.5: the lines cross at (3,0),
  // the segments do not, and closeP1 is (1,0).
  float t2 = ((p3.x - p1.x) * d12.y + (p1.y - p3.y) * d12.x) / -denom;
  // Has to be decided before the clamping below, after which both parameters would always pass.
  segmentIntersects = t1 >= 0.0f && t1 <= 1.0f && t2 >= 0.0f && t2 <= 1.0f;
  t1 = Clamp01(t1);
  t2 = Clamp01(t2);
  closeP1 = p1 + d12 * t1;
  closeP2 = p3 + d34 * t2;
}

// On false, intersection may still hold the crossing of the extended lines; it is NaN only when no
// single crossing was found.
bool FindLineSegmentIntersection(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                                 plat::Vector2& intersection) {
  bool lineIntersects = false;
  bool segmentIntersects = false;
  plat::Vector2 closeP1;
  plat::Vector2 closeP2;
  FindLineIntersection(p1, p2, p3, p4, lineIntersects, segmentIntersects, intersection, closeP1, closeP2);
  return segmentIntersects;
}

bool FindLineSegmentIntersection(const Line2D& line1, const Line2D& line2, plat::Vector2& intersection) {
  return FindLineSegmentIntersection(line1.p1, line1.p2, line2.p1, line2.p2, intersection);
}

bool FindLineIntersection(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                          plat::Vector2& intersection) {
  bool lineIntersects = false;
  bool segmentIntersects = false;
  plat::Vector2 closeP1;
  plat::Vector2 closeP2;
  FindLineIntersection(p1, p2, p3, p4, lineIntersects, segmentIntersects, intersection, closeP1, closeP2);
  return lineIntersects;
}

// Substitutes point1 + d t into the circle equation and solves a t² + b t + c = 0. For the unit
// circle at the origin and the points (-2,0) and (2,0), a = 16, b = -16, c = 3 and det = 64, so t
// is 0.75 and 0.25, giving (1,0) and (-1,0).
std::int32_t FindLineCircleIntersections(plat::Vector2 circleCenter, float radius, plat::Vector2 point1,
                                         plat::Vector2 point2, plat::Vector2& intersection1,
                                         plat::Vector2& intersection2) {
  // Set first so that every early return leaves the unused outputs as NaN.
  intersection1 = kNoPoint;
  intersection2 = kNoPoint;
  const plat::Vector2 d = point2 - point1;
  const float a = plat::Vector2::dot(d, d);
  // Points this close together give no usable direction, and a is a divisor below.
  if (a <= 1e-7f) return 0;
  const plat::Vector2 fromCenter = point1 - circleCenter;
  const float b = 2.0f * plat::Vector2::dot(fromCenter, d);
  const float c = plat::Vector2::dot(fromCenter, fromCenter) - radius * radius;
  const float det = b * b - 4.0f * a * c;
  if (det < 0.0f) return 0;
  if (plat::Mathf::approximately(det, 0.0f)) {
    intersection1 = point1 + d * (-b / (2.0f * a));
    return 1;
  }
  const float root = std::sqrt(det);
  // The larger root comes first, so intersection1 is the crossing further along from point1
  // towards point2.
  intersection1 = point1 + d * ((-b + root) / (2.0f * a));
  intersection2 = point1 + d * ((-b - root) / (2.0f * a));
  return 2;
}

bool OnLineSegment(plat::Vector2 lineP1, plat::Vector2 lineP2, plat::Vector2 point) {
  // For a point already on the line this means between the ends, ends included. On a segment from
  // 0 to 4, point 1 gives 1 + 9 <= 16, while point 5 gives 25 + 1 > 16.
  return (lineP1 - point).sqrMagnitude() + (lineP2 - point).sqrMagnitude() <=
         (lineP1 - lineP2).sqrMagnitude();
}

// Read only as many outputs as the returned count: the others may still hold line crossings that
// lie off the segment.
std::int32_t FindLineSegmentCircleIntersections(plat::Vector2 circleCenter, float radius, plat::Vector2 p1,
                                                plat::Vector2 p2, plat::Vector2& intersection1,
                                                plat::Vector2& intersection2) {
  const std::int32_t n =
      FindLineCircleIntersections(circleCenter, radius, p1, p2, intersection1, intersection2);
  if (n == 1) return OnLineSegment(p1, p2, intersection1) ? 1 : 0;
  if (n == 2) {
    const bool first = OnLineSegment(p1, p2, intersection1);
    const bool second = OnLineSegment(p1, p2, intersection2);
    if (first && second) return 2;
    if (second) {
      intersection1 = intersection2;
      return 1;
    }
    return first ? 1 : 0;
  }
  return 0;
}

bool AreLineSegmentCircleIntersecting(plat::Vector2 circleCenter, float radius, plat::Vector2 p1,
                                      plat::Vector2 p2) {
  plat::Vector2 i1;
  plat::Vector2 i2;
  return FindLineSegmentCircleIntersections(circleCenter, radius, p1, p2, i1, i2) > 0;
}

bool ClockwiseFinder(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3) {
  // The sign of the cross product of p2 - p1 and p3 - p1, written as a comparison; collinear
  // points give false.
  return (p2.x - p1.x) * (p3.y - p1.y) > (p2.y - p1.y) * (p3.x - p1.x);
}

bool isPointOnLineSegment(plat::Vector2 point, const LineSegment& lineSegment) {
  const plat::Vector2 p1 = lineSegment.p1;
  const plat::Vector2 p2 = lineSegment.p2;
  const float k = (p2.y - p1.y) / (p2.x - p1.x);
  // The gap is measured along y, so the steeper the line, the smaller the true distance that is
  // accepted. A vertical line makes k infinite or NaN, and the comparison fails.
  return std::fabs(point.y - (point.x * k + p1.y - p1.x * k)) <= 1e-4f;
}

// The order of the pairs matters: only p1 and p2 are tested against the other pair's line. If both
// lie on it, both are reported.
bool IsLinesIntersecting(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                         std::vector<plat::Vector2>& intersection) {
  intersection.clear();
  const LineSegment other(p3, p4);
  if (isPointOnLineSegment(p1, other)) intersection.push_back(p1);
  if (isPointOnLineSegment(p2, other)) intersection.push_back(p2);
  if (!intersection.empty()) return true;
  // The segments cross only if each one has its ends on different sides of the other; equal turns
  // mean the same side.
  if (ClockwiseFinder(p1, p3, p4) == ClockwiseFinder(p2, p3, p4) ||
      ClockwiseFinder(p1, p2, p4) == ClockwiseFinder(p1, p2, p3))
    return false;
  plat::Vector2 crossing;
  FindLineIntersection(p1, p2, p3, p4, crossing);
  intersection.push_back(crossing);
  return true;
}

std::vector<plat::Vector2> SweepLineAlgorithm(const std::vector<Line2D>& lines) {
  std::vector<LineSegment> segments;
  segments.reserve(lines.size());
  std::vector<LinePoint> points;
  points.reserve(lines.size() * 2);
  for (const Line2D& line : lines) segments.emplace_back(line.p1, line.p2);
  // The end points keep pointers into segments, so this loop starts only after that vector has
  // received its last element.
  for (LineSegment& segment : segments) {
    // A vertical segment compares false, which makes p2 its entering end; each segment gets
    // exactly one entering and one leaving end.
    const bool p1IsLeft = segment.p1.x < segment.p2.x;
    points.push_back({&segment, segment.p1, p1IsLeft});
    points.push_back({&segment, segment.p2, !p1IsLeft});
  }
  // By x; at equal x entering points first, so every segment is entered before it is
  // left (also for vertical segments and for three points at one x).
  std::stable_sort(points.begin(), points.end(), [](const LinePoint& a, const LinePoint& b) {
    if (a.point.x != b.point.x) return a.point.x < b.point.x;
    return a.isLeft && !b.isLeft;
  });
  // Segments that start within 1e-4 of where another ends count as overlapping.
  for (std::size_t j = 1; j < points.size(); ++j)
    if (std::fabs(points[j].point.x - points[j - 1].point.x) <= 1e-4f && points[j].isLeft)
      std::swap(points[j], points[j - 1]);

  std::vector<plat::Vector2> result;
  // Slots are handed out in order of entry and not reused, so a null slot is either vacated or not
  // yet filled.
  std::vector<LineSegment*> active(points.size(), nullptr);
  std::int32_t fill = 0;
  std::vector<plat::Vector2> found;
  for (const LinePoint& p : points) {
    LineSegment* segment = p.lineSegmentOfPoint;
    if (p.isLeft) {
      segment->sweepIndex = fill;
      active[static_cast<std::size_t>(fill++)] = segment;
      continue;
    }
    // Pairs are tested when a segment leaves, against those still active. With A over x 0 to 4, B
    // over 1 to 3 and C over 5 to 6, B tests A at 3; when A leaves at 4, B is gone and C has not
    // entered.
    const std::size_t s = static_cast<std::size_t>(segment->sweepIndex);
    const auto test = [&](const LineSegment* other) {
      if (other == nullptr) return;
      if (IsLinesIntersecting(segment->p1, segment->p2, other->p1, other->p2, found))
        result.insert(result.end(), found.begin(), found.end());
    };
    for (std::size_t k = s + 1; k < active.size(); ++k) test(active[k]);
    // The decrement inside the condition lets the unsigned index stop after slot 0 instead of
    // wrapping.
    for (std::size_t k = s; k-- > 0;) test(active[k]);
    // Clearing the slot keeps a later leaving segment from testing the same pair again.
    active[s] = nullptr;
  }
  return result;
}

std::vector<plat::Vector2> FindLineSegmentIntersectionsN(const std::vector<Line2D>& lines) {
  std::vector<plat::Vector2> result;
  std::vector<plat::Vector2> found;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = 0; j < lines.size(); ++j) {
      // A non-vertical segment paired with itself would report both of its own ends.
      if (i == j) continue;
      if (IsLinesIntersecting(lines[i].p1, lines[i].p2, lines[j].p1, lines[j].p2, found))
        result.insert(result.end(), found.begin(), found.end());
    }
  return result;
}

}  // namespace Nuvak::NuvakLib::Math::LineMath
