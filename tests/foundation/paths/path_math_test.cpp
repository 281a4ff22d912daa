/*
 * Moves walkers along polylines and checks lengths, directions, signed distances and nearest
 * points, in 3D and then in 2D. A walker holds a segment index, the distance from that segment's
 * first point, and the matching position; Walk and WalkBack update all three together. Tests
 * usually take a walker from GetStartWalker or GetEndWalker and then move it, so a later step
 * depends on where the earlier one stopped. Doubled points, single points and empty paths are
 * covered because they have no usable segment length.
 */
#include "foundation/paths/path_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/foundation_exception.hpp"
#include "foundation/paths/path_math2d.hpp"

namespace {

using namespace NuvakLib::Math;
using plat::Vector2;
using plat::Vector3;

// The index must match exactly, while the distance and position allow for rounding. Checking all
// three catches a walker whose position no longer agrees with its index and distance.
void ExpectWalker(const PathWalker& w, int idx, float distance, Vector3 pos) {
  EXPECT_EQ(w.currentIdx, idx);
  EXPECT_NEAR(w.currentDistanceToIdx, distance, 1e-5f);
  EXPECT_NEAR(w.currentPosition.x, pos.x, 1e-5f);
  EXPECT_NEAR(w.currentPosition.y, pos.y, 1e-5f);
  EXPECT_NEAR(w.currentPosition.z, pos.z, 1e-5f);
}

bool Finite(const PathWalker& w) {
  return std::isfinite(w.currentDistanceToIdx) && std::isfinite(w.currentPosition.x) &&
         std::isfinite(w.currentPosition.y) && std::isfinite(w.currentPosition.z);
}

// Two segments of lengths 10 and 5 meeting at a right angle, 15 in total.
const std::vector<Vector3> kCorner = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}};

TEST(PathMathTest, WalkForwardsToTheEnd) {
  const std::vector<Vector3> line = {{0, 0, 0}, {10, 0, 0}};
  PathWalker w = PathMath::GetStartWalker(line);
  // Walk returns true once the end is reached and false while there is path left.
  EXPECT_FALSE(PathMath::Walk(line, w, 4.0f));
  ExpectWalker(w, 0, 4.0f, {4, 0, 0});
  EXPECT_TRUE(PathMath::Walk(line, w, 6.0f));  // exactly on the last point
  ExpectWalker(w, 0, 10.0f, {10, 0, 0});
  // The index names a segment, not a point, so the end of a two-point path is segment 0 at its
  // full length.
  ExpectWalker(PathMath::GetEndWalker(line), 0, 10.0f, {10, 0, 0});

  w = PathMath::GetStartWalker(kCorner);
  EXPECT_FALSE(PathMath::Walk(kCorner, w, 12.0f));
  // Of the 12 units, 10 use up the first segment and 2 carry over into the second.
  ExpectWalker(w, 1, 2.0f, {10, 2, 0});
  EXPECT_TRUE(PathMath::Walk(kCorner, w, 100.0f));
  // Extra distance is dropped and the walker stays on the last point.
  ExpectWalker(w, 1, 5.0f, {10, 5, 0});
}

TEST(PathMathTest, WalkBackStopsAtTheStart) {
  PathWalker w = PathMath::GetEndWalker(kCorner);
  // WalkBack returns true when the whole distance could be walked, the reverse of Walk, where true
  // means the path ran out. Going back 7 from 15 leaves 8, which is on the first segment.
  EXPECT_TRUE(PathMath::WalkBack(kCorner, w, 7.0f));
  ExpectWalker(w, 0, 8.0f, {8, 0, 0});
  EXPECT_TRUE(PathMath::WalkBack(kCorner, w, 8.0f));  // exactly the arc position
  ExpectWalker(w, 0, 0.0f, {0, 0, 0});
  w = PathMath::GetEndWalker(kCorner);
  // 15.5 is more than the 15 available, so the walker stops at the start and the call returns
  // false.
  EXPECT_FALSE(PathMath::WalkBack(kCorner, w, 15.5f));
  ExpectWalker(w, 0, 0.0f, {0, 0, 0});
}

TEST(PathMathTest, ZeroLengthSegmentsAndSinglePointsStayFinite) {
  const std::vector<Vector3> doubled = {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {8, 0, 0}};
  PathWalker w = PathMath::GetStartWalker(doubled);
  EXPECT_FALSE(PathMath::Walk(doubled, w, 6.0f));
  // The walk passes over the empty segment 1 and has 1 unit left on segment 2.
  ExpectWalker(w, 2, 1.0f, {6, 0, 0});
  PathWalker onZero{1, 0.0f, {5, 0, 0}};
  EXPECT_FALSE(PathMath::Walk(doubled, onZero, -1.0f));  // negative remainder on a zero-length segment
  EXPECT_TRUE(Finite(onZero));
  // The negative distance is kept in the walker, but the position stays on the point, because a
  // segment without length has no direction to move in.
  ExpectWalker(onZero, 1, -1.0f, {5, 0, 0});
  w = PathMath::GetEndWalker(doubled);
  EXPECT_TRUE(PathMath::WalkBack(doubled, w, 3.0f));
  EXPECT_TRUE(Finite(w));
  // The 3 units exactly use up the last segment, so the walker stays at its start instead of
  // stepping back into the empty one.
  ExpectWalker(w, 2, 0.0f, {5, 0, 0});
  const Vector3 onSegment = PathMath::GetPosition(doubled, 1, 0.5f);
  EXPECT_EQ(onSegment.x, 5.0f);

  const std::vector<Vector3> single = {{1, 2, 3}};
  w = PathMath::GetStartWalker(single);
  // A single point is both start and end: any forward walk has arrived, while a backward walk
  // succeeds only for distance 0.
  EXPECT_TRUE(PathMath::Walk(single, w, 2.0f));
  ExpectWalker(w, 0, 0.0f, {1, 2, 3});
  EXPECT_FALSE(PathMath::WalkBack(single, w, 1.0f));
  ExpectWalker(w, 0, 0.0f, {1, 2, 3});
  EXPECT_TRUE(PathMath::WalkBack(single, w, 0.0f));
  ExpectWalker(PathMath::GetEndWalker(single), 0, 0.0f, {1, 2, 3});
  ExpectWalker(PathMath::GetClosestPointOnPath(single, {9, 9, 9}), 0, 0.0f, {1, 2, 3});
  EXPECT_EQ(PathMath::GetDirection(single, 0).sqrMagnitude(), 0.0f);
  EXPECT_EQ(PathMath::GetLength(single), 0.0f);
}

TEST(PathMathTest, BadIndicesAndEmptyPathsThrow) {
  const std::vector<Vector3> empty;
  EXPECT_THROW(PathMath::GetStartWalker(empty), NuvakLib::FoundationException);
  EXPECT_THROW(PathMath::GetEndWalker(empty), NuvakLib::FoundationException);
  PathWalker w;
  EXPECT_THROW(PathMath::Walk(empty, w, 1.0f), NuvakLib::FoundationException);
  PathWalker negative{-1, 0.0f, {}};
  EXPECT_THROW(PathMath::Walk(kCorner, negative, 1.0f), NuvakLib::FoundationException);
  // Three points make segments 0 and 1 only, so 2 is already out of range.
  EXPECT_THROW(PathMath::GetSegmentLength(kCorner, 2), NuvakLib::FoundationException);
  EXPECT_THROW(PathMath::GetPosition(kCorner, 2, 0.0f), NuvakLib::FoundationException);
  EXPECT_THROW(PathMath::GetDirection(kCorner, -1), NuvakLib::FoundationException);
}

TEST(PathMathTest, DirectionsLengthsAndSignedDistances) {
  const Vector3 d0 = PathMath::GetDirection(kCorner, 0);
  EXPECT_FLOAT_EQ(d0.x, 1.0f);
  // An index past the end is accepted here, unlike in GetPosition and GetSegmentLength, but a
  // negative one still throws.
  const Vector3 past = PathMath::GetDirection(kCorner, 7);
  EXPECT_FLOAT_EQ(past.y, 1.0f);  // the last segment's direction
  const std::vector<Vector3> coincide = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}};
  // Coinciding points give a zero vector rather than the NaN that normalizing a zero length could
  // produce.
  EXPECT_EQ(PathMath::GetDirection(coincide, 1).sqrMagnitude(), 0.0f);
  EXPECT_FLOAT_EQ(PathMath::GetLength(kCorner), 15.0f);
  EXPECT_FLOAT_EQ(PathMath::GetSegmentLength(kCorner, 1), 5.0f);

  const PathWalker a{0, 4.0f, {4, 0, 0}};
  const PathWalker b{1, 2.0f, {10, 2, 0}};
  const PathWalker c{0, 1.0f, {1, 0, 0}};
  // The result is the first walker's distance along the path minus the second's: 4 - 12 = -8. It
  // is measured along the path, not straight across the corner.
  EXPECT_FLOAT_EQ(PathMath::GetSignedDistance(kCorner, a, b), -8.0f);
  EXPECT_FLOAT_EQ(PathMath::GetSignedDistance(kCorner, b, a), 8.0f);
  EXPECT_FLOAT_EQ(PathMath::GetSignedDistance(kCorner, a, c), 3.0f);
  EXPECT_EQ(PathMath::GetSignedDistance(kCorner, b, b), 0.0f);
}

TEST(PathMathTest, ClosestPointOnPath) {
  ExpectWalker(PathMath::GetClosestPointOnPath(kCorner, {10, 0, 0}), 0, 10.0f,
               {10, 0, 0});  // earlier segment
  // The nearest point on the second segment is (10, 3, 0), 3 units up from the corner.
  ExpectWalker(PathMath::GetClosestPointOnPath(kCorner, {12, 3, 0}), 1, 3.0f, {10, 3, 0});
  ExpectWalker(PathMath::GetClosestPointOnPath(kCorner, {4, -2, 7}), 0, 4.0f, {4, 0, 0});
  // A point equally near two segments: the first wins.
  const std::vector<Vector3> vee = {{-5, 5, 0}, {0, 0, 0}, {5, 5, 0}};
  EXPECT_EQ(PathMath::GetClosestPointOnPath(vee, {0, 3, 0}).currentIdx, 0);
}

struct FakeTransform {
  Vector3 p;
  Vector3 position() const { return p; }
};
struct FakeComponent {
  FakeTransform t;
  const FakeTransform& transform() const { return t; }
};

TEST(PathMathTest, ClosestComponentIsTheFirstOfTheNearest) {
  FakeComponent far{{{10, 0, 0}}}, nearA{{{1, 0, 0}}}, nearB{{{-1, 0, 0}}};
  const std::vector<FakeComponent*> list = {&far, &nearA, &nearB};
  // Two components are both 1 away; the one listed earlier is returned.
  EXPECT_EQ(PathMath::GetClosestPoint(Vector3(0, 0, 0), list), &nearA);
  EXPECT_EQ(PathMath::GetClosestPoint(Vector3(0, 0, 0), std::vector<FakeComponent*>{}), nullptr);
  FakeComponent high{{{0, 0, 50}}};
  const std::vector<FakeComponent*> flat = {&nearA, &high};
  // In the plane nearA is 0.8 away and high only 0.2, although its z of 50 would make it the
  // farther one in 3D.
  EXPECT_EQ(PathMath2D::GetClosestPoint(Vector2(0.2f, 0), flat), &high);  // z is ignored in 2D
}

TEST(PathMath2DTest, WalksAndClosestPoints) {
  const std::vector<Vector2> path = {{0, 0}, {3, 4}, {3, 10}};
  PathWalker2D w = PathMath2D::GetStartWalker(path);
  // The segments are 5 and 6 long, so 7 units end 2 into the second one, at y = 4 + 2.
  EXPECT_FALSE(PathMath2D::Walk(path, w, 7.0f));
  EXPECT_EQ(w.currentIdx, 1);
  EXPECT_NEAR(w.currentPosition.y, 6.0f, 1e-5f);
  // Going back 4.5 from 7 leaves 2.5, half of the first segment, hence x = 1.5.
  EXPECT_TRUE(PathMath2D::WalkBack(path, w, 4.5f));
  EXPECT_EQ(w.currentIdx, 0);
  EXPECT_NEAR(w.currentDistanceToIdx, 2.5f, 1e-5f);
  EXPECT_NEAR(w.currentPosition.x, 1.5f, 1e-5f);
  const PathWalker2D c = PathMath2D::GetClosestPointOnPath(path, {5, 8});
  EXPECT_EQ(c.currentIdx, 1);
  EXPECT_NEAR(c.currentDistanceToIdx, 4.0f, 1e-5f);
  EXPECT_FLOAT_EQ(PathMath2D::GetLength(path), 11.0f);
  // The end comes first in the argument list, so the full length is positive.
  EXPECT_FLOAT_EQ(
      PathMath2D::GetSignedDistance(path, PathMath2D::GetEndWalker(path), PathMath2D::GetStartWalker(path)),
      11.0f);
}

}  // namespace
