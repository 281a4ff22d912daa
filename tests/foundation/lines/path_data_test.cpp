/*
 * Tests the step that turns path points into per-segment directions, rotations and lengths, along
 * with the vector helpers under it. Each test fills positions, calls UpdateData and reads the
 * derived arrays, which hold one entry per segment and so one fewer than the points. The first
 * segment's up vector comes from an orthogonal seed and is then carried from segment to segment,
 * so later frames depend on earlier ones. Repeated points, reversals and paths without any
 * direction must still give usable frames.
 */
#include "foundation/lines/path_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/lines/math_utils.hpp"

namespace {

using Nuvak::LineRenderer3D::PathData;
using namespace Nuvak::LineRenderer3D;
using plat::Quaternion;
using plat::Vector3;

Vector3 UpOf(Quaternion q) { return q * Vector3::up(); }

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Requires unit directions and finite rotations for every segment, including those of zero length.
// The finite checks come first and stop the helper, so a NaN is reported once and not again by
// each comparison after it.
void ExpectFiniteFrames(const PathData& path) {
  for (std::size_t i = 0; i < path.forwards.size(); ++i) {
    const Vector3 f = path.forwards[i];
    ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z)) << i;
    EXPECT_NEAR(f.magnitude(), 1.0f, 1e-5f) << i;
    const Quaternion q = path.loopRotations[i];
    ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)) << i;
    // Each frame's z axis is its segment's direction.
    ExpectNear(q * Vector3::forward(), f, 1e-4f);
  }
}

TEST(MathUtilsTest, OrthogonalComparesPlainComponents) {
  struct Case {
    Vector3 in, out;
  };
  // The expected values fit (y, -x, 0) when x > z and (0, -z, y) otherwise, comparing signed
  // values: (2, 3, 1) gives (3, -2, 0). The result is not normalised, and (-1, 0, 0) and (0, 0,
  // -1) give the zero vector, which a caller has to handle.
  const Case cases[] = {{{1, 0, 0}, {0, -1, 0}}, {{0, 0, 1}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                        {{-1, 0, 0}, {0, 0, 0}}, {{0, 0, -1}, {0, 0, 0}}, {{2, 3, 1}, {3, -2, 0}}};
  for (const Case& c : cases) EXPECT_EQ(MathUtils::GetOrthogonal(c.in), c.out) << c.in.x << c.in.y << c.in.z;
  EXPECT_EQ(MathUtils::CalculateBezier({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, 0.0f), Vector3(0, 0, 0));
  // The end point is the third argument and its control point the fourth. At t = 0.5 the weights
  // are 1, 3, 3, 1 over 8, so x = (3 * 1 + 3 * 2 + 3) / 8 = 1.5.
  EXPECT_EQ(MathUtils::CalculateBezier({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, 1.0f), Vector3(3, 0, 0));
  EXPECT_EQ(MathUtils::CalculateBezier({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, 0.5f),
            Vector3(1.5f, 0.75f, 0));
}

TEST(PathDataTest, TwoPointsAlongX) {
  PathData path;
  path.positions = {{1, 2, 3}, {4, 2, 3}};
  path.UpdateData();
  ASSERT_EQ(path.forwards.size(), 1u);
  EXPECT_EQ(path.forwards[0], Vector3(1, 0, 0));
  // The seed for the direction (1, 0, 0) is (0, -1, 0), already perpendicular, so it becomes the
  // up vector unchanged.
  ExpectNear(UpOf(path.loopRotations[0]), Vector3(0, -1, 0));
  EXPECT_FLOAT_EQ(path.lengths[0], 3.0f);
  EXPECT_FLOAT_EQ(path.totalLength, 3.0f);
}

TEST(PathDataTest, UpIsTransportedThroughTurnsAndBack) {
  PathData path;
  path.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 2}};
  path.UpdateData();
  ExpectFiniteFrames(path);
  const Vector3 firstUp = UpOf(path.loopRotations[0]);
  ExpectNear(firstUp, Vector3(0, -1, 0));
  // Turning from +z to +x by 90 degrees about y carries (0, -1, 0) unchanged...
  ExpectNear(UpOf(path.loopRotations[1]), Quaternion::fromToRotation({0, 0, 1}, {1, 0, 0}) * firstUp);
  ExpectNear(UpOf(path.loopRotations[2]), firstUp);
  EXPECT_FLOAT_EQ(path.totalLength, 3.0f);

  // ...while a turn about an axis in the ring plane tilts it, and turning back restores it.
  PathData up;
  up.positions = {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 2}};
  up.UpdateData();
  // The turn that takes +z to +y takes +y to -z, so an up of (0, -1, 0) becomes (0, 0, 1).
  ExpectNear(UpOf(up.loopRotations[1]), Vector3(0, 0, 1));
  ExpectNear(UpOf(up.loopRotations[2]), Vector3(0, -1, 0));
}

TEST(PathDataTest, ReusesItsArraysWhileThePointCountStays) {
  PathData path;
  path.positions = {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}};
  path.UpdateData();
  // Unchanged addresses show that an update with the same number of points writes into the
  // existing storage.
  const Vector3* forwards = path.forwards.data();
  const float* lengths = path.lengths.data();
  path.positions = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  path.UpdateData();
  EXPECT_EQ(path.forwards.data(), forwards);
  EXPECT_EQ(path.lengths.data(), lengths);
  EXPECT_FLOAT_EQ(path.totalLength, 4.0f);
  path.positions.push_back({3, 3, 3});
  path.UpdateData();
  EXPECT_EQ(path.forwards.size(), 3u);
  EXPECT_EQ(path.loopRotations.size(), 3u);
  // Fewer than two points leave everything as it was.
  path.positions = {{1, 1, 1}};
  path.UpdateData();
  EXPECT_EQ(path.forwards.size(), 3u);
}

TEST(PathDataTest, DegeneratePathsGiveFiniteFrames) {
  const std::vector<std::vector<Vector3>> paths = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}},             // repeated first point
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 1}},  // repeated inner point
      {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}},             // no direction at all
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}},             // a 180-degree turn
      {{0, 0, 0}, {-1, 0, 0}, {-1, 0, -1}},          // first segment along -x (zero seed up)
      {{0, 0, 0}, {0, 0, -1}},                       // along -z
  };
  for (const auto& positions : paths) {
    PathData path;
    path.positions = positions;
    path.UpdateData();
    ExpectFiniteFrames(path);
  }
  PathData repeated;
  repeated.positions = {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 1}};
  repeated.UpdateData();
  // A segment of zero length has no direction of its own, so it takes that of the segment before
  // it and adds nothing to the length.
  EXPECT_EQ(repeated.forwards[1], Vector3(0, 0, 1));
  EXPECT_EQ(repeated.lengths[1], 0.0f);
  PathData none;
  none.positions = {{2, 2, 2}, {2, 2, 2}};
  none.UpdateData();
  // With no earlier direction to borrow, the fallback is +z.
  EXPECT_EQ(none.forwards[0], Vector3(0, 0, 1));
}

}  // namespace
