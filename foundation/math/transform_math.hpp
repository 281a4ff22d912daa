#pragma once

#include "platform/core/transform.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakLib::Math::TransformMath {

/// The child's world pose in the parent's space: its position as the parent's local
/// point, and inverse(parent rotation) * child rotation.
void CalculateLocal(const plat::Transform& parent, const plat::Transform& child, plat::Vector3& localPos,
                    plat::Quaternion& localRotation);

}  // namespace Nuvak::NuvakLib::Math::TransformMath
