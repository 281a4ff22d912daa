/*
 * Recomputes the object's place from the spline's start each frame using the timer's progress, so
 * no error builds up; without a positive nSteps it stays at the start.
 */
#include "game/spline/spline_walker_test.hpp"

#include "platform/core/time.hpp"

namespace NuvakPlugins::Spline {

void SplineWalkerTest::update() {
  t.Update(plat::Time::deltaTime());
  SplineWalker walker = bezierSpline->GetStartWalker();
  if (nSteps > 0) {
    const float step = bezierSpline->totalLength / static_cast<float>(nSteps);
    bezierSpline->Walk(walker, step * (t.NormalizedTime() * static_cast<float>(wantedStep)));
  }
  if (t.Done()) t.Restart();
  transform().setPosition(walker.currentPos);
}

}  // namespace NuvakPlugins::Spline
