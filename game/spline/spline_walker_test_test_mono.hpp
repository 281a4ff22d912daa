#pragma once

#include <cstdint>

#include "game/spline/bezier_spline.hpp"
#include "game/spline/spline_walker.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace TheGame::Scripts {

/// A scene aid, used by no system: the object travels at `speed` along the
/// spline, as the camera does between stops, to the sample at or before control
/// point ix; the J key then sends it three points on.
class SplineWalkerTestTestMono : public plat::Script {
 public:
  SplineWalkerTestTestMono() = default;
  SplineWalkerTestTestMono(const SplineWalkerTestTestMono&) = default;

  float distance = 0.0f;
  float remainingDistance = 0.0f;
  plat::Ref<NuvakPlugins::Spline::BezierSpline> bezierSpline;
  float speed = 5.0f;
  NuvakPlugins::Spline::SplineWalker walker;
  std::int32_t ix = 3;

  template <class V>
  void fields(V& v) {
    v("bezierSpline", bezierSpline);
    v("speed", speed);
    v("ix", ix);
  }

 protected:
  base::Enumerator start() override;
  void update() override;

 private:
  /// The in-curve distance of the sample at or before control point ix.
  float StopDistance() const;
};

}  // namespace TheGame::Scripts
