/*
 * Moves a walker by frame time until remainingDistance is used up, then waits for J to choose the
 * next stop. start() has to set the walker and distance before update() uses them.
 */
#include "game/spline/spline_walker_test_test_mono.hpp"

#include <algorithm>

#include "platform/core/time.hpp"
#include "platform/input/input.hpp"

namespace TheGame::Scripts {

float SplineWalkerTestTestMono::StopDistance() const {
  const plat::Vector3 stop = bezierSpline->transform().transformPoint(bezierSpline->GetControlPointLocal(ix));
  return bezierSpline->GetClosestPoint(stop).currentDistance;
}

base::Enumerator SplineWalkerTestTestMono::start() {
  walker = bezierSpline->GetStartWalker();
  distance = remainingDistance = StopDistance();
  return {};
}

void SplineWalkerTestTestMono::update() {
  // The last step is cut to fit: 0.08 due with 0.03 left moves 0.03.
  const float step = std::min(plat::Time::deltaTime() * speed, remainingDistance);
  remainingDistance -= step;
  if (step != 0.0f) {
    bezierSpline->Walk(walker, step);
  } else if (plat::Input::getKeyDown(plat::KeyCode::J)) {
    ix += 3;
    distance = remainingDistance = StopDistance();
  }
  transform().setPosition(walker.currentPos);
}

}  // namespace TheGame::Scripts
