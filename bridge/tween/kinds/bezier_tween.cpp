/*
 * Computes a curve position, reading the shared points at each update.
 */
#include "bridge/tween/kinds/bezier_tween.hpp"

#include "foundation/paths/bezier_math.hpp"

plat::Vector3 BezierTween::Update(float nTime) {
  return NuvakGame::Templates::Spline::BezierMath::GetPoint(*points, 0, easingFunction(nTime));
}
