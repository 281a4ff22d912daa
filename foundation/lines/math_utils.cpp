/*
 * Weighted sums and component swaps on vectors, with no state and no normalization of the results.
 */
#include "foundation/lines/math_utils.hpp"

namespace Nuvak::LineRenderer3D::MathUtils {

plat::Vector3 CalculateBezier(plat::Vector3 startPos, plat::Vector3 startPosHandle, plat::Vector3 endPos,
                              plat::Vector3 endPosHandle, float t) {
  // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  const float u = 1.0f - t;
  return u * u * u * startPos + 3.0f * u * u * t * startPosHandle + 3.0f * u * t * t * endPosHandle +
         t * t * t * endPos;
}

plat::Vector3 GetOrthogonal(plat::Vector3 vec) {
  return vec.z < vec.x ? plat::Vector3(vec.y, -vec.x, 0.0f) : plat::Vector3(0.0f, -vec.z, vec.y);
}

}  // namespace Nuvak::LineRenderer3D::MathUtils
