/*
 * Exercises the 2D and 3D line helpers: nearest points, crossings of lines, segments and circles,
 * orientation, and a sweep over many segments. Much of it separates the infinite line through two
 * points from the segment between them, since several helpers differ only in that. Results come
 * back through output parameters reused between calls, so the cases also check what is written
 * when nothing is found.
 */
#include "foundation/math/line_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/math/line2d.hpp"
#include "foundation/math/line3d.hpp"

namespace {

using namespace Nuvak::NuvakLib::Math;
using plat::Vector2;
using plat::Vector3;

// Both components must be NaN, as that is how the helpers mark an output point that does not
// exist. NaN compares unequal to itself, so an equality check could not detect it.
bool IsNaN(Vector2 v) { return std::isnan(v.x) && std::isnan(v.y); }

void ExpectAt(Vector2 v, float x, float y) {
  EXPECT_NEAR(v.x, x, 1e-5f);
  EXPECT_NEAR(v.y, y, 1e-5f);
}

TEST(LineMathTest, ClosestPointOnSegment) {
  const Vector3 p1(0, 0, 0), p2(10, 0, 0);
  // The projection falls at x = 12, past the end, and is clamped to p2.
  const Vector3 beyond = LineMath::GetClosestPointOnLineSegment(Vector3(12, 3, 0), p1, p2);
  EXPECT_EQ(beyond.x, 10.0f);
  EXPECT_EQ(beyond.y, 0.0f);
  const Vector3 inside = LineMath::GetClosestPointOnLineSegment(Vector3(4, 3, 1), p1, p2);
  EXPECT_FLOAT_EQ(inside.x, 4.0f);
  EXPECT_EQ(inside.y, 0.0f);
  EXPECT_EQ(inside.z, 0.0f);
  const Vector3 before = LineMath::GetClosestPointOnLineSegment(Vector3(-1, 0, 0), p1, p2);
  EXPECT_EQ(before.x, 0.0f);
  // A segment whose ends coincide gives that end, not NaN.
  const Vector3 point =
      LineMath::GetClosestPointOnLineSegment(Vector3(3, 3, 3), Vector3(1, 1, 1), Vector3(1, 1, 1));
  EXPECT_EQ(point.x, 1.0f);
  EXPECT_EQ(point.y, 1.0f);
  const Vector3 line = LineMath::GetClosestPointOnLine(Vector3(20, 5, 0), p1, p2);
  EXPECT_FLOAT_EQ(line.x, 20.0f);  // the line is not clamped
}

TEST(LineMathTest, SegmentIntersectionTests) {
  const Vector2 a(0, 0), b(2, 2), c(0, 2), d(2, 0);
  // The last argument must not matter for a crossing well inside both segments, so both values are
  // tried.
  EXPECT_TRUE(LineMath::AreLineSegmentsIntersecting(a, b, c, d, true));
  EXPECT_TRUE(LineMath::AreLineSegmentsIntersecting(a, b, c, d, false));
  // Crossing exactly at the ends (t = 0).
  EXPECT_FALSE(LineMath::AreLineSegmentsIntersecting(a, Vector2(1, 0), a, Vector2(0, 1), true));
  EXPECT_FALSE(LineMath::AreLineSegmentsIntersecting(a, Vector2(1, 0), a, Vector2(0, 1), false));
  EXPECT_FALSE(LineMath::AreLineSegmentsIntersecting(a, Vector2(1, 0), Vector2(0, 1), Vector2(1, 1), true));
  // The infinite lines do meet, at (-3, -3), but that is outside both segments.
  EXPECT_FALSE(LineMath::AreLineSegmentsIntersecting(a, b, Vector2(3, 0), Vector2(5, 1), true));
}

TEST(LineMathTest, FindLineIntersection) {
  // Both flags start as true so that the first pass proves they are really written as false.
  bool line = true, segment = true;
  Vector2 hit, close1, close2;
  // Parallel and coincident lines have no single crossing.
  for (const Vector2 offset : {Vector2(0, 1), Vector2(3, 0)}) {
    LineMath::FindLineIntersection(Vector2(0, 0), Vector2(1, 0), offset, offset + Vector2(2, 0), line,
                                   segment, hit, close1, close2);
    EXPECT_FALSE(line);
    EXPECT_FALSE(segment);
    EXPECT_TRUE(IsNaN(hit) && IsNaN(close1) && IsNaN(close2));
  }
  // The second line is x = 2 and the first segment ends at x = 1. The lines therefore cross at (2,
  // 0) while the segments do not, and each close point is the crossing clamped to its own segment:
  // (1, 0) for the first, (2, 0) for the second.
  LineMath::FindLineIntersection(Vector2(0, 0), Vector2(1, 0), Vector2(2, -1), Vector2(2, 1), line, segment,
                                 hit, close1, close2);
  EXPECT_TRUE(line);
  EXPECT_FALSE(segment);
  ExpectAt(hit, 2, 0);
  ExpectAt(close1, 1, 0);
  ExpectAt(close2, 2, 0);
  EXPECT_TRUE(LineMath::FindLineSegmentIntersection(Line2D({0, 0}, {2, 2}), Line2D({0, 2}, {2, 0}), hit));
  ExpectAt(hit, 1, 1);
  EXPECT_FALSE(LineMath::FindLineSegmentIntersection(Vector2(0, 0), Vector2(1, 0), Vector2(2, -1),
                                                     Vector2(2, 1), hit));
  // The short overload answers for infinite lines, so it accepts the same input that the segment
  // version above rejects.
  EXPECT_TRUE(
      LineMath::FindLineIntersection(Vector2(0, 0), Vector2(1, 0), Vector2(2, -1), Vector2(2, 1), hit));
}

TEST(LineMathTest, LineCircleIntersections) {
  Vector2 i1, i2;
  // A tangent touches the circle once; the unused second output is set to NaN.
  EXPECT_EQ(LineMath::FindLineCircleIntersections(Vector2(0, 0), 1.0f, Vector2(-1, 1), Vector2(1, 1), i1, i2),
            1);
  ExpectAt(i1, 0, 1);
  EXPECT_TRUE(IsNaN(i2));
  // The crossings lie at t = 0.75 and t = 0.25 along the given points, and the one with the larger
  // t comes first. Swapping the two line points would swap the outputs.
  EXPECT_EQ(LineMath::FindLineCircleIntersections(Vector2(0, 0), 1.0f, Vector2(-2, 0), Vector2(2, 0), i1, i2),
            2);
  ExpectAt(i1, 1, 0);
  ExpectAt(i2, -1, 0);
  EXPECT_EQ(LineMath::FindLineCircleIntersections(Vector2(0, 0), 1.0f, Vector2(-2, 3), Vector2(2, 3), i1, i2),
            0);
  EXPECT_TRUE(IsNaN(i1) && IsNaN(i2));
  // Two equal points define no direction, so the count is 0 even though the point itself lies on
  // the circle.
  EXPECT_EQ(LineMath::FindLineCircleIntersections(Vector2(0, 0), 1.0f, Vector2(1, 0), Vector2(1, 0), i1, i2),
            0);

  // The segment starts at the centre, so only x = 1 is on it; x = -1 would need t = -0.5.
  EXPECT_EQ(
      LineMath::FindLineSegmentCircleIntersections(Vector2(0, 0), 1.0f, Vector2(0, 0), Vector2(2, 0), i1, i2),
      1);
  ExpectAt(i1, 1, 0);
  // Only the second crossing lies on the segment: it moves to the first output.
  EXPECT_EQ(LineMath::FindLineSegmentCircleIntersections(Vector2(0, 0), 1.0f, Vector2(-2, 0), Vector2(0, 0),
                                                         i1, i2),
            1);
  ExpectAt(i1, -1, 0);
  EXPECT_EQ(LineMath::FindLineSegmentCircleIntersections(Vector2(0, 0), 1.0f, Vector2(-2, 0), Vector2(2, 0),
                                                         i1, i2),
            2);
  EXPECT_TRUE(LineMath::AreLineSegmentCircleIntersecting(Vector2(0, 0), 1.0f, Vector2(-2, 0), Vector2(2, 0)));
  EXPECT_FALSE(LineMath::AreLineSegmentCircleIntersecting(Vector2(0, 0), 1.0f, Vector2(2, 0), Vector2(4, 0)));
  // The point is half a unit off the line yet accepted, while (3, 0) is on the line but past the
  // end and rejected. Lying between the ends decides here, not touching the segment.
  EXPECT_TRUE(LineMath::OnLineSegment(Vector2(0, 0), Vector2(2, 0), Vector2(1, 0.5f)));
  EXPECT_FALSE(LineMath::OnLineSegment(Vector2(0, 0), Vector2(2, 0), Vector2(3, 0)));
}

TEST(LineMathTest, OrientationAndPointOnLine) {
  // True goes with the turn from +x towards +y, which is counter-clockwise when y points up.
  // Swapping the last two points flips the answer.
  EXPECT_TRUE(LineMath::ClockwiseFinder(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)));
  EXPECT_FALSE(LineMath::ClockwiseFinder(Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)));
  const LineMath::LineSegment diagonal({0, 0}, {2, 2});
  EXPECT_TRUE(LineMath::isPointOnLineSegment(Vector2(5, 5), diagonal));  // the infinite line
  EXPECT_FALSE(LineMath::isPointOnLineSegment(Vector2(1, 1.1f), diagonal));
  EXPECT_FALSE(LineMath::isPointOnLineSegment(Vector2(0, 1), LineMath::LineSegment({0, 0}, {0, 2})));

  // The list starts with a stale point to show that a call replaces its contents instead of
  // appending.
  std::vector<Vector2> found = {Vector2(9, 9)};
  EXPECT_TRUE(
      LineMath::IsLinesIntersecting(Vector2(0, 0), Vector2(2, 2), Vector2(0, 2), Vector2(2, 0), found));
  ASSERT_EQ(found.size(), 1u);
  ExpectAt(found[0], 1, 1);
  // The first segment starts on the second one, and such a touching end counts as a crossing here,
  // unlike in AreLineSegmentsIntersecting.
  EXPECT_TRUE(
      LineMath::IsLinesIntersecting(Vector2(1, 1), Vector2(3, 0), Vector2(0, 0), Vector2(2, 2), found));
  ASSERT_EQ(found.size(), 1u);
  ExpectAt(found[0], 1, 1);
  EXPECT_FALSE(
      LineMath::IsLinesIntersecting(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 2), found));
  // A miss empties the list too, so the point from the previous call cannot be mistaken for a
  // result.
  EXPECT_TRUE(found.empty());
}

TEST(LineMathTest, SweepReportsEachCrossingOnce) {
  const std::vector<Line2D> x = {Line2D({0, 0}, {2, 2}), Line2D({0, 2}, {2, 0})};
  const auto swept = LineMath::SweepLineAlgorithm(x);
  ASSERT_EQ(swept.size(), 1u);
  ExpectAt(swept[0], 1, 1);
  // The exhaustive version reports the crossing once from each segment's side, so one crossing of
  // two segments gives two equal points.
  const auto all = LineMath::FindLineSegmentIntersectionsN(x);
  ASSERT_EQ(all.size(), 2u);
  ExpectAt(all[0], 1, 1);
  ExpectAt(all[1], 1, 1);
  // The x ranges 0 to 1 and 2 to 3 do not overlap, so the two segments are never active together.
  EXPECT_TRUE(LineMath::SweepLineAlgorithm({Line2D({0, 0}, {1, 0}), Line2D({2, 0}, {3, 1})}).empty());
}

TEST(LineMathTest, SweepEntersEverySegmentBeforeLeavingItOnTies) {
  // Three points at x = 1: the end of a horizontal segment and both ends of a vertical one
  // (whose upper end is listed as its entry point).
  const std::vector<Line2D> lines = {Line2D({0, 0}, {1, 0}), Line2D({1, -1}, {1, 1})};
  const auto swept = LineMath::SweepLineAlgorithm(lines);
  // If the horizontal segment were left before the vertical one was entered, the pair would never
  // be compared and this crossing would be lost.
  ASSERT_EQ(swept.size(), 1u);
  ExpectAt(swept[0], 1, 0);
  const std::vector<Line2D> reversed = {lines[1], lines[0]};
  // The order of the input must not decide how the tie at x = 1 is resolved.
  EXPECT_EQ(LineMath::SweepLineAlgorithm(reversed).size(), 1u);
}

TEST(LineTest, Properties) {
  const Line2D l({1, 2}, {3, 6});
  ExpectAt(l.MidPos(), 2, 4);
  ExpectAt(l.P1toP2(), 2, 4);
  ExpectAt(l.P2toP1(), -2, -4);
  const Line3D m({1, 2, 3}, {3, 6, 9});
  EXPECT_EQ(m.MidPos().z, 6.0f);
  EXPECT_EQ(m.P1toP2().z, 6.0f);
  EXPECT_EQ(m.P2toP1().z, -6.0f);
}

}  // namespace
