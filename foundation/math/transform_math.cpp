/*
 * Undoes the parent's transform on the child's pose; the inverse stands on the left because a
 * world rotation is parent * local.
 */
#include "foundation/math/transform_math.hpp"

namespace Nuvak::NuvakLib::Math::TransformMath {

void CalculateLocal(const plat::Transform& parent, const plat::Transform& child, plat::Vector3& localPos,
                    plat::Quaternion& localRotation) {
  localPos = parent.inverseTransformPoint(child.position());
  localRotation = plat::Quaternion::inverse(parent.rotation()) * child.rotation();
}

}  // namespace Nuvak::NuvakLib::Math::TransformMath
