// The two scene aids that walk an object along a spline: steps on a timer, and
// camera-like moves between control points driven by the J key.

#include <gtest/gtest.h>

#include <vector>

#include "game/spline/bezier_spline.hpp"
#include "game/spline/spline_walker_test.hpp"
#include "game/spline/spline_walker_test_test_mono.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using NuvakPlugins::Spline::BezierSpline;
using NuvakPlugins::Spline::SplineWalkerTest;

constexpr float Tol = 1e-3f;

class SplineWalkerAidsTest : public GameTest {
 protected:
  /// A straight spline of two curves 4 long along x.
  static BezierSpline& Spline() {
    BezierSpline* spline = nullptr;
    plat::testkit::SceneBuilder("Spline")
        .add<BezierSpline>([&](BezierSpline& s) {
          s.points.clear();
          for (int i = 0; i < 7; ++i) s.points.push_back({4.0f * static_cast<float>(i) / 3.0f, 0, 0});
          s.modes.assign(3, BezierSpline::BezierControlPointMode::Free);
          s.lengths.clear();
          spline = &s;
        })
        .build();
    return *spline;
  }
};

TEST_F(SplineWalkerAidsTest, TheTimedWalkerReachesTheWantedStepEveryThreeSeconds) {
  BezierSpline& spline = Spline();
  plat::GameObject& walker = plat::testkit::SceneBuilder("Walker")
                                 .add<SplineWalkerTest>([&](SplineWalkerTest& w) {
                                   w.bezierSpline = spline;
                                   w.nSteps = 4;
                                   w.wantedStep = 2;  // 2 of 4 steps of 2: x = 4 at the end of each period
                                 })
                                 .build();
  auto run = [](int n) {
    for (int i = 0; i < n; ++i) frame(0.25f);
  };
  run(6);
  EXPECT_NEAR(walker.transform().position().x, 2.0f, Tol) << "half way through the period";
  run(6);
  EXPECT_NEAR(walker.transform().position().x, 4.0f, Tol) << "the wanted step, then the timer restarts";
  run(3);
  EXPECT_NEAR(walker.transform().position().x, 1.0f, Tol);
}

TEST_F(SplineWalkerAidsTest, TheStopWalkerTravelsToEachStopAndTheJKeySendsItOn) {
  BezierSpline& spline = Spline();
  SplineWalkerTestTestMono* mono = nullptr;
  plat::GameObject& walker = plat::testkit::SceneBuilder("Walker")
                                 .add<SplineWalkerTestTestMono>([&](SplineWalkerTestTestMono& w) {
                                   w.bezierSpline = spline;
                                   w.speed = 5.0f;
                                   mono = &w;
                                 })
                                 .build();
  frames(1);
  // The sample at or before joint 3 (x = 4): at most one spacing short of it.
  const float first = mono->distance;
  EXPECT_LE(first, 4.0f);
  EXPECT_LE(4.0f - first, BezierSpline::SamplePointGapLength + Tol);
  for (int i = 0; i < 20; ++i) frame(0.1f);  // 5 per second: there after 0.8 s
  EXPECT_NEAR(walker.transform().position().x, first, Tol);
  EXPECT_EQ(mono->remainingDistance, 0.0f);

  plat::InputDriver::pressKey(plat::KeyCode::J);
  frames(1);
  EXPECT_EQ(mono->ix, 6);
  // The end of the spline is not sampled: the segment nearest to it starts at the second-last sample.
  const float second = mono->distance;
  EXPECT_NEAR(second, spline.samplePoints[spline.samplePoints.size() - 2].pos.x - 4.0f, Tol);
  plat::InputDriver::releaseKey(plat::KeyCode::J);
  for (int i = 0; i < 20; ++i) frame(0.1f);
  EXPECT_NEAR(walker.transform().position().x, first + second, Tol) << "walked on from where it stood";
}

}  // namespace
}  // namespace TheGame::Scripts::test
