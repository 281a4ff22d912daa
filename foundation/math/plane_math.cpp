/*
 * Equal normals (parallel planes facing the same way) give 180, opposite normals 0.
 */
#include "foundation/math/plane_math.hpp"

namespace Nuvak::NuvakLib::Math::PlaneMath {

float AngleBetweenPlanes(const plat::Plane& p1, const plat::Plane& p2) {
  return 180.0f - plat::Vector3::angle(p1.normal, p2.normal);
}

}  // namespace Nuvak::NuvakLib::Math::PlaneMath
