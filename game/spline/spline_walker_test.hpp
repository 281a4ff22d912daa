#pragma once

#include <cstdint>

#include "foundation/timers/timer.hpp"
#include "game/spline/bezier_spline.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace NuvakPlugins::Spline {

/// A scene aid, used by no system: every 3 s the object walks from the start of
/// the spline to step wantedStep of nSteps equal steps.
class SplineWalkerTest : public plat::Script {
 public:
  SplineWalkerTest() = default;
  SplineWalkerTest(const SplineWalkerTest&) = default;

  plat::Ref<BezierSpline> bezierSpline;
  std::int32_t nSteps = 0;
  std::int32_t wantedStep = 0;
  NuvakLib::Utils::Timer t{3.0f};

  template <class V>
  void fields(V& v) {
    v("bezierSpline", bezierSpline);
    v("nSteps", nSteps);
    v("wantedStep", wantedStep);
  }

 protected:
  void update() override;
};

}  // namespace NuvakPlugins::Spline
