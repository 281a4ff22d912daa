/*
 * Times two operations on one cubic curve: measuring its length, and finding the curve parameter
 * that lies at a given distance along it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/paths/bezier_math.hpp"

namespace {

namespace BezierMath = NuvakGame::Templates::Spline::BezierMath;
using plat::Vector3;

const std::vector<Vector3> kCurve = {{0, 0, 0}, {2, 4, 1}, {6, 5, -2}, {9, 0, 3}};

void BM_BezierLengthSimpsons(benchmark::State& state) {
  float tEnd = 1.0f;
  for (auto _ : state) {
    // Makes the end parameter opaque to the compiler, which could otherwise treat the call's
    // arguments as constants.
    benchmark::DoNotOptimize(tEnd);
    benchmark::DoNotOptimize(BezierMath::GetLengthSimpsons(kCurve, 0, 0.0f, tEnd));
  }
}
BENCHMARK(BM_BezierLengthSimpsons);

// The camera spline's call: the full length known, 32 steps at most, error 0.001.
void BM_BezierTValueAtDistance(benchmark::State& state) {
  const float total = BezierMath::GetLengthSimpsons(kCurve, 0, 0.0f, 1.0f);
  float share = 0.0f;
  for (auto _ : state) {
    // Moves the target along the curve on each call and wraps past the end, so the search is not
    // timed at just one distance.
    share += 0.0137f;
    if (share > 1.0f) share -= 1.0f;
    benchmark::DoNotOptimize(BezierMath::GetTValueAtDistance(
        kCurve, 0, total * share, total, BezierMath::MaxIterationNumber, BezierMath::DefaultTargetError));
  }
}
BENCHMARK(BM_BezierTValueAtDistance);

}  // namespace
