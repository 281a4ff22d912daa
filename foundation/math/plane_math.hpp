#pragma once

#include "platform/math/plane.hpp"

namespace Nuvak::NuvakLib::Math::PlaneMath {

/// 180 minus the angle in degrees between the normals; 180 when a normal is (near) zero.
float AngleBetweenPlanes(const plat::Plane& p1, const plat::Plane& p2);

}  // namespace Nuvak::NuvakLib::Math::PlaneMath
