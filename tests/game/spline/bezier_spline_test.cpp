// The camera spline: its sample table, walkers, distances, editing operations
// and camera helpers, on straight splines whose lengths are known exactly.

#include "game/spline/bezier_spline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/game_exception.hpp"
#include "game/level/level_settings_mono.hpp"
#include "platform/core/game_object.hpp"
#include "platform/math/mathf.hpp"
#include "platform/render/camera.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using NuvakPlugins::Spline::BezierSpline;
using NuvakPlugins::Spline::SplineWalker;
using plat::Vector3;
using Mode = BezierSpline::BezierControlPointMode;

constexpr float Tol = 1e-4f;

/// Evenly spaced points along x from the origin, `curves` curves each `length` long.
std::vector<Vector3> Straight(int curves, float length) {
  std::vector<Vector3> points;
  for (int i = 0; i <= 3 * curves; ++i) points.push_back({length * static_cast<float>(i) / 3.0f, 0, 0});
  return points;
}

class BezierSplineTest : public GameTest {
 protected:
  /// A woken spline on a new object at the pose, with the points and Free joints.
  static BezierSpline& Make(std::vector<Vector3> points, Vector3 position = Vector3::zero(),
                            plat::Quaternion rotation = plat::Quaternion::identity(),
                            Vector3 scale = Vector3::one()) {
    BezierSpline* made = nullptr;
    plat::testkit::SceneBuilder("Spline")
        .at(position)
        .rotated(rotation)
        .scaled(scale)
        .add<BezierSpline>([&](BezierSpline& s) {
          s.points = std::move(points);
          s.modes.assign(static_cast<std::size_t>(s.CurveCount() + 1), Mode::Free);
          s.lengths.clear();  // as in a scene file without them
          made = &s;
        })
        .build();
    return *made;
  }

  static void ExpectWalker(const SplineWalker& w, int curve, float distance, Vector3 pos, float t) {
    EXPECT_EQ(w.currentCurveIdx, curve);
    EXPECT_NEAR(w.currentDistance, distance, Tol);
    EXPECT_NEAR(w.currentPos.x, pos.x, Tol);
    EXPECT_NEAR(w.currentPos.y, pos.y, Tol);
    EXPECT_NEAR(w.currentPos.z, pos.z, Tol);
    EXPECT_NEAR(w.t, t, Tol);
  }
};

TEST_F(BezierSplineTest, WakingComputesMissingLengthsAndSamplesEverySpacingShortOfTheEnd) {
  // 3.01 / 0.05 = 60.2: 61 samples, 3.01 / 61 apart.
  BezierSpline& s = Make(Straight(1, 3.01f));
  EXPECT_NEAR(s.totalLength, 3.01f, Tol);
  ASSERT_EQ(s.samplePoints.size(), 61u);
  const float step = 3.01f / 61.0f;
  EXPECT_EQ(s.samplePoints.front().t, 0.0f);
  EXPECT_NEAR(s.samplePoints[10].pos.x, 10.0f * step, Tol);
  const float lastDistance = s.samplePoints.back().pos.x;
  EXPECT_NEAR(lastDistance, 60.0f * step, Tol);
  EXPECT_LT(3.01f - lastDistance, BezierSpline::SamplePointGapLength);
  EXPECT_LT(s.samplePoints.back().t, 1.0f);
}

TEST_F(BezierSplineTest, WalkingCrossesCurvesByDistanceAndStopsAtBothEnds) {
  BezierSpline& s = Make(Straight(2, 4.0f));
  struct Case {
    const char* what;
    float from;  // walked from the start first
    float walk;  // then forward (positive) or back (negative)
    int curve;
    float distance;
    float x;
    float t;
  };
  const Case cases[] = {
      {"inside curve 0", 0, 1, 0, 1, 1, 0.125f},
      {"exactly curve 0's length: the start of curve 1", 0, 4, 1, 0, 4, 0.5f},
      {"into curve 1", 0, 6, 1, 2, 6, 0.75f},
      {"past the end: the end walker", 0, 9, 1, 4, 8, 1},
      {"back within curve 1", 6, -1, 1, 1, 5, 0.625f},
      {"back into curve 0", 6, -3, 0, 3, 3, 0.375f},
      {"back past the start: the start walker", 6, -7, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SplineWalker w = s.GetStartWalker();
    s.Walk(w, c.from);
    if (c.walk >= 0)
      s.Walk(w, c.walk);
    else
      s.WalkBack(w, -c.walk);
    ExpectWalker(w, c.curve, c.distance, {c.x, 0, 0}, c.t);
  }
}

TEST_F(BezierSplineTest, FixedWalkersAndWalkersByParameter) {
  BezierSpline& s = Make(Straight(2, 4.0f));
  ExpectWalker(s.GetStartWalker(), 0, 0, {0, 0, 0}, 0);
  ExpectWalker(s.GetEndWalker(), 1, 4, {8, 0, 0}, 1);
  ExpectWalker(s.GetWalker(0.25f), 0, 2, {2, 0, 0}, 0.25f);
  ExpectWalker(s.GetWalker(0.75f), 1, 2, {6, 0, 0}, 0.75f);
  // t = 1 would start a curve past the last one.
  ExpectWalker(s.GetWalker(1.0f), 1, 4, {8, 0, 0}, 1);
  ExpectWalker(s.GetWalker(7.0f), 1, 4, {8, 0, 0}, 1);
  ExpectWalker(s.GetWalker(-1.0f), 0, 0, {0, 0, 0}, 0);
}

TEST_F(BezierSplineTest, SignedDistancesAreAntisymmetric) {
  BezierSpline& s = Make(Straight(2, 4.0f));
  SplineWalker a = s.GetStartWalker();
  s.Walk(a, 1.0f);
  SplineWalker b = a;
  s.Walk(b, 2.5f);  // the same curve
  SplineWalker c = a;
  s.Walk(c, 5.0f);  // the next curve
  EXPECT_NEAR(s.GetSignedDistance(a, b), 2.5f, Tol);
  EXPECT_NEAR(s.GetSignedDistance(b, a), -2.5f, Tol);
  EXPECT_NEAR(s.GetSignedDistance(a, c), 5.0f, Tol);
  EXPECT_NEAR(s.GetSignedDistance(c, a), -5.0f, Tol);
  EXPECT_NEAR(s.Distance(c, a), 5.0f, Tol);
  EXPECT_NEAR(s.Distance(a, c), 5.0f, Tol);
}

TEST_F(BezierSplineTest, TheClosestPointIsTheSampleAtOrBeforeIt) {
  // 6.02 / 0.05 = 120.4: 121 samples; the joint at 3.01 lies half-way between samples 60 and 61.
  BezierSpline& s = Make(Straight(2, 3.01f));
  ASSERT_EQ(s.samplePoints.size(), 121u);
  const float step = 6.02f / 121.0f;
  const SplineWalker w = s.GetClosestPoint(s.GetControlPointLocal(3) + Vector3{0, 2, 0});
  EXPECT_EQ(w.currentCurveIdx, 0);
  EXPECT_NEAR(w.currentDistance, 60.0f * step, 1e-3f);
  EXPECT_LT(3.01f - w.currentDistance, BezierSpline::SamplePointGapLength);

  // A spline of no length has no segment: the start walker.
  BezierSpline& point = Make(std::vector<Vector3>(4, Vector3{1, 2, 3}));
  EXPECT_TRUE(point.samplePoints.empty());
  ExpectWalker(point.GetClosestPoint({5, 5, 5}), 0, 0, {1, 2, 3}, 0);
}

TEST_F(BezierSplineTest, PointsAtDistancesStayOnTheSpline) {
  BezierSpline& s = Make(Straight(2, 4.0f));
  EXPECT_NEAR(s.GetPointAtDistance(5.0f).x, 5.0f, Tol);
  EXPECT_NEAR(s.GetPointAtDistance(1.5f).x, 1.5f, Tol);
  EXPECT_EQ(s.GetPointAtDistance(8.0f), (Vector3{8, 0, 0}));
  EXPECT_EQ(s.GetPointAtDistance(99.0f), (Vector3{8, 0, 0}));
  EXPECT_EQ(s.GetPointAtDistance(0.0f), (Vector3{0, 0, 0}));
  EXPECT_EQ(s.GetPointAtDistance(-1.0f), (Vector3{0, 0, 0}));
  // Stored lengths that fall short of the total do not lead past the last curve.
  s.lengths = {3.0f, 3.0f};
  EXPECT_NEAR(s.GetPointAtDistance(7.0f).x, 8.0f, Tol);
}

TEST_F(BezierSplineTest, ParametersAndDerivativesFollowTheObjectsTransform) {
  // Rotated 90 degrees about y (x becomes -z) and scaled 2: curve 0 runs from (1, 0, 0) along -z.
  BezierSpline& s = Make(Straight(2, 4.0f), {1, 0, 0}, plat::Quaternion::euler(0, 90, 0), {2, 2, 2});
  float t = 0.75f;
  EXPECT_EQ(s.GetIdx(t), 3);
  EXPECT_NEAR(t, 0.5f, Tol);
  t = 1.0f;
  EXPECT_EQ(s.GetIdx(t), 3);
  EXPECT_EQ(t, 1.0f);
  EXPECT_NEAR(s.GetT(1, 0.5f), 0.75f, Tol);

  const Vector3 p = s.GetPointWorld(0.25f);
  EXPECT_NEAR(p.x, 1.0f, Tol);
  EXPECT_NEAR(p.z, -4.0f, Tol);
  // The local speed along the curve is 4 per unit t (3 x the handle spacing); scaled 2 in the world.
  const Vector3 v = s.GetVelocity(0.25f);
  EXPECT_NEAR(v.z, -8.0f, Tol);
  EXPECT_NEAR(v.x, 0.0f, Tol);
  EXPECT_NEAR(s.GetDirection(0.25f).z, -1.0f, Tol);
  // The start walker is in world space too; walking is along world distances of the local lengths.
  EXPECT_NEAR(s.GetStartWalker().currentPos.x, 1.0f, Tol);
}

TEST_F(BezierSplineTest, MovingAJointMovesItsHandlesAndClosesALoop) {
  BezierSpline& s = Make(Straight(2, 3.0f));
  s.SetControlPointLocal(3, {3, 1, 0});
  EXPECT_EQ(s.GetControlPointLocal(2), (Vector3{2, 1, 0}));
  EXPECT_EQ(s.GetControlPointLocal(4), (Vector3{4, 1, 0}));
  EXPECT_GT(s.totalLength, 6.0f) << "lengths follow the edit";

  BezierSpline& loop = Make(Straight(2, 3.0f));
  loop.SetLoop(true);
  EXPECT_EQ(loop.GetControlPointLocal(6), loop.GetControlPointLocal(0)) << "turning the loop on closes it";
  const Vector3 handle1 = loop.GetControlPointLocal(1);
  const Vector3 handle5 = loop.GetControlPointLocal(5);
  loop.SetControlPointLocal(0, {0, 0, 2});
  EXPECT_EQ(loop.GetControlPointLocal(6), (Vector3{0, 0, 2}));
  EXPECT_EQ(loop.GetControlPointLocal(1), (handle1 + Vector3{0, 0, 2}));
  EXPECT_EQ(loop.GetControlPointLocal(5), (handle5 + Vector3{0, 0, 2}));

  BezierSpline& snapped = Make(Straight(1, 3.0f));
  snapped.SetControlPointLocal(1, {1, 5, 0});
  snapped.SetSnap(true);
  EXPECT_EQ(snapped.GetControlPointLocal(1).y, 0.0f);
  snapped.SetControlPointLocal(2, {2, 4, 1});
  EXPECT_EQ(snapped.GetControlPointLocal(2), (Vector3{2, 0, 1}));
}

TEST_F(BezierSplineTest, JointModesConstrainTheEnforcedHandle) {
  struct Case {
    Mode mode;
    Vector3 enforced;  // handle 4 after handle 2 moved to (2, 2, 0), joint 3 at (3, 0, 0)
  };
  // The tangent through the joint from the moved handle is (1, -2, 0) / sqrt(5).
  const float k = 1.0f / std::sqrt(5.0f);
  const Case cases[] = {
      {Mode::Free, {4, 0, 0}},
      {Mode::Aligned, {3 + k, -2 * k, 0}},  // keeps its own length 1
      {Mode::Mirrored, {4, -2, 0}},         // the moved handle's length sqrt(5)
  };
  for (const Case& c : cases) {
    BezierSpline& s = Make(Straight(2, 3.0f));
    s.SetControlPointMode(3, c.mode);
    EXPECT_EQ(s.GetControlPointMode(4), c.mode);
    s.SetControlPointLocal(2, {2, 2, 0});
    const Vector3 enforced = s.GetControlPointLocal(4);
    EXPECT_NEAR(enforced.x, c.enforced.x, Tol) << static_cast<int>(c.mode);
    EXPECT_NEAR(enforced.y, c.enforced.y, Tol) << static_cast<int>(c.mode);
  }
}

TEST_F(BezierSplineTest, CurvesAreAddedAfterACurveAndRemovedToTheLastOne) {
  BezierSpline& s = Make(Straight(1, 3.0f));
  s.AddCurve(0);
  ASSERT_EQ(s.CurveCount(), 2);
  EXPECT_EQ(s.modes.size(), 3u);
  EXPECT_EQ(s.GetControlPointLocal(3), (Vector3{3, 0, 0})) << "the curve keeps its points";
  EXPECT_EQ(s.GetControlPointLocal(6), (Vector3{6, 0, 0})) << "the new curve continues it";
  EXPECT_NEAR(s.totalLength, 6.0f, Tol);

  s.SetControlPointLocal(6, {6, 0, 3});
  s.RemoveCurve(0);  // its start joint and handles go; the end joint becomes the start
  ASSERT_EQ(s.CurveCount(), 1);
  EXPECT_EQ(s.GetControlPointLocal(0), (Vector3{3, 0, 0}));
  EXPECT_EQ(s.GetControlPointLocal(3), (Vector3{6, 0, 3}));
  EXPECT_EQ(s.modes.size(), 2u);

  s.RemoveCurve(0);  // the only curve stays
  s.RemoveCurve(5);
  EXPECT_EQ(s.ControlPointCount(), 4);

  s.AddCurve(9);     // clamped to the last curve
  s.RemoveCurve(1);  // the last curve: its handles and end go
  EXPECT_EQ(s.ControlPointCount(), 4);
  EXPECT_EQ(s.GetControlPointLocal(3), (Vector3{6, 0, 3}));

  s.Reverse();
  EXPECT_EQ(s.GetControlPointLocal(0), (Vector3{6, 0, 3}));
  s.Reset();
  EXPECT_EQ(s.GetControlPointLocal(0), (Vector3{1, 0, 0}));
  EXPECT_EQ(s.GetControlPointLocal(3), (Vector3{4, 0, 0}));
  EXPECT_NEAR(s.totalLength, 3.0f, Tol);
}

TEST_F(BezierSplineTest, IndicesOutsideThePointsThrowAndAShortSplineIsReset) {
  BezierSpline& s = Make(Straight(1, 3.0f));
  EXPECT_THROW(s.GetControlPointLocal(4), GameException);
  EXPECT_THROW(s.SetControlPointLocal(-1, {}), GameException);
  EXPECT_THROW(s.SetControlPointMode(7, Mode::Aligned), GameException);

  BezierSpline& shortOne = Make({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(log().contains("2 control points, a spline needs at least 4"));
  EXPECT_EQ(shortOne.GetControlPointLocal(3), (Vector3{4, 0, 0}));
  EXPECT_FALSE(shortOne.samplePoints.empty());
}

TEST_F(BezierSplineTest, CameraHelpersPutTheMainCameraOnJointsLookingAtTheTarget) {
  plat::GameObject& camera =
      plat::testkit::SceneBuilder("Camera").tag("MainCamera").add<plat::Camera>().build();
  plat::GameObject& target = plat::testkit::SceneBuilder("Target").at({0, 0, 10}).build();
  plat::testkit::SceneBuilder("Settings")
      .add<LevelSettingsMono>([&](LevelSettingsMono& m) { m.levelSettings.camLookAt = target.transform(); })
      .build();
  BezierSpline& s = Make(Straight(2, 3.0f), {0, 2, 0});

  s.CamNextStop();
  EXPECT_EQ(camera.transform().position(), (Vector3{3, 2, 0}));
  s.CamNextStop();
  s.CamNextStop();  // no point 9
  EXPECT_EQ(s.camIx, 6);
  EXPECT_EQ(camera.transform().position(), (Vector3{6, 2, 0}));
  s.CamBeforeStop();
  EXPECT_EQ(s.camIx, 3);
  s.ResetCamera();
  EXPECT_EQ(s.camIx, 0);
  EXPECT_EQ(camera.transform().position(), (Vector3{0, 2, 0}));
  const Vector3 toTarget = (target.transform().position() - camera.transform().position()).normalized();
  EXPECT_NEAR(Vector3::dot(camera.transform().forward(), toTarget), 1.0f, Tol);
  s.CamBeforeStop();
  EXPECT_EQ(s.camIx, 0);
}

}  // namespace
}  // namespace TheGame::Scripts::test
