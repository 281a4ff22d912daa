/*
 * Runs the overlap query of a capsule shape, given to physics as two cap centres and a radius.
 */
#include "foundation/debug/capsule_def.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/physics.hpp"

namespace NuvakLib::Shapes {

int CapsuleDef::Overlap(const ShapeGroup::Shape& shape, std::span<plat::Ref<plat::Collider>> results,
                        std::int32_t mask) const {
  // The axis turns with the parent, as the box does.
  const plat::Vector3 axis =
      (shape.parent->rotation() * (shape.localRotation * plat::Vector3::up())).normalized();
  const plat::Vector3 centre = shape.parent->transformPoint(shape.localPos);
  // The unit axis makes this offset exactly size.y / 2 long: size.y of 2 puts the cap centres 1
  // either side.
  const plat::Vector3 half = axis * (shape.size.y / 2.0f);
  return plat::Physics::overlapCapsuleNonAlloc(centre + half, centre - half, shape.size.x, results, mask);
}

}  // namespace NuvakLib::Shapes
