// One step of the camera's walk along a curved spline of two curves.

#include <benchmark/benchmark.h>

#include "game/spline/bezier_spline.hpp"
#include "platform/core/game_object.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace {

using NuvakPlugins::Spline::BezierSpline;

void BM_SplineWalkStep(benchmark::State& state) {
  plat::testkit::resetEngine();
  plat::GameObject& object = plat::GameObject::create("Spline");
  BezierSpline& spline = object.addComponent<BezierSpline>();
  spline.points = {{0, 4, -12}, {2, 5, -13},  {4, 3, -11}, {6, 4, -10},
                   {8, 5, -9},  {10, 6, -12}, {12, 4, -14}};
  spline.modes.assign(3, BezierSpline::BezierControlPointMode::Free);
  spline.UpdateLengths();
  NuvakPlugins::Spline::SplineWalker walker = spline.GetStartWalker();
  // A camera step at 60 frames per second.
  const float step = spline.totalLength / 600.0f;
  for (auto _ : state) {
    spline.Walk(walker, step);
    if (walker.t >= 1.0f) walker = spline.GetStartWalker();
    benchmark::DoNotOptimize(walker);
  }
  plat::testkit::resetEngine();
}
BENCHMARK(BM_SplineWalkStep);

}  // namespace
