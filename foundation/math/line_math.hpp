#pragma once
// Lines, segments and circles: closest points, intersection tests and the
// intersection points of a set of segments. Outputs without a crossing are
// (NaN, NaN). No input is validated.

#include <cstdint>
#include <vector>

#include "foundation/math/line2d.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakLib::Math::LineMath {

/// A segment taking part in the sweep; sweepIndex is its slot in the active table.
class LineSegment {
 public:
  LineSegment(plat::Vector2 p1, plat::Vector2 p2) : p1(p1), p2(p2) {}

  plat::Vector2 p1;
  plat::Vector2 p2;
  std::int32_t sweepIndex = 0;
};

/// An end point of a sweep segment; isLeft marks the end at which the sweep enters it.
struct LinePoint {
  LineSegment* lineSegmentOfPoint = nullptr;
  plat::Vector2 point;
  bool isLeft = false;
};

/// The projection of point on the infinite line, not clamped.
plat::Vector3 GetClosestPointOnLine(plat::Vector3 point, plat::Vector3 lineP1, plat::Vector3 lineP2);
/// The projection when it lies strictly between the ends, else the nearer end (p2 on a
/// tie). A segment whose ends coincide gives that end.
plat::Vector3 GetClosestPointOnLineSegment(plat::Vector3 point, plat::Vector3 lineP1, plat::Vector3 lineP2);

/// True when the segments cross at parameters inside [1e-5, 0.99999] of both (open
/// interval without includeEndPoints); parallel segments and crossings at an end give false.
bool AreLineSegmentsIntersecting(plat::Vector2 l1P1, plat::Vector2 l1P2, plat::Vector2 l2P1,
                                 plat::Vector2 l2P2, bool includeEndPoints);

/// Lines p1-p2 and p3-p4. Parallel or coincident lines: both flags false, every point
/// (NaN, NaN). Otherwise the crossing of the lines, whether the segments cross, and the
/// nearest points of the two segments (the clamped parameters).
void FindLineIntersection(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                          bool& lineIntersects, bool& segmentIntersects, plat::Vector2& intersection,
                          plat::Vector2& closeP1, plat::Vector2& closeP2);
/// The segmentIntersects result of the full form.
bool FindLineSegmentIntersection(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                                 plat::Vector2& intersection);
bool FindLineSegmentIntersection(const Line2D& line1, const Line2D& line2, plat::Vector2& intersection);
/// The lineIntersects result of the full form.
bool FindLineIntersection(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                          plat::Vector2& intersection);

/// Crossings (0, 1 or 2) of the infinite line through point1 and point2 with the circle.
std::int32_t FindLineCircleIntersections(plat::Vector2 circleCenter, float radius, plat::Vector2 point1,
                                         plat::Vector2 point2, plat::Vector2& intersection1,
                                         plat::Vector2& intersection2);
/// True when point lies inside the circle that has the segment as diameter.
bool OnLineSegment(plat::Vector2 lineP1, plat::Vector2 lineP2, plat::Vector2 point);
/// The line crossings that pass the OnLineSegment test, first in intersection1.
std::int32_t FindLineSegmentCircleIntersections(plat::Vector2 circleCenter, float radius, plat::Vector2 p1,
                                                plat::Vector2 p2, plat::Vector2& intersection1,
                                                plat::Vector2& intersection2);
bool AreLineSegmentCircleIntersecting(plat::Vector2 circleCenter, float radius, plat::Vector2 p1,
                                      plat::Vector2 p2);

/// True when p1, p2, p3 turn counter-clockwise.
bool ClockwiseFinder(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3);
/// Whether point lies within 1e-4 of the infinite line through the segment (false for a
/// vertical segment).
bool isPointOnLineSegment(plat::Vector2 point, const LineSegment& lineSegment);
/// True when segment p1-p2 meets line p3-p4; intersection receives the meeting points.
bool IsLinesIntersecting(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 p3, plat::Vector2 p4,
                         std::vector<plat::Vector2>& intersection);

/// The crossings of the lines by a left-to-right sweep that tests only segments whose
/// x ranges overlap; each crossing once per such pair.
std::vector<plat::Vector2> SweepLineAlgorithm(const std::vector<Line2D>& lines);
/// The same by testing every ordered pair, so each crossing is reported at least twice.
std::vector<plat::Vector2> FindLineSegmentIntersectionsN(const std::vector<Line2D>& lines);

}  // namespace Nuvak::NuvakLib::Math::LineMath
