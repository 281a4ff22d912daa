/*
 * Queries physics for colliders in a sphere whose centre the parent, which must be set, moves to
 * world space; size.x is passed on unscaled.
 */
#include "foundation/debug/sphere_def.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/physics.hpp"

namespace NuvakLib::Shapes {

int SphereDef::Overlap(const ShapeGroup::Shape& shape, std::span<plat::Ref<plat::Collider>> results,
                       std::int32_t mask) const {
  return plat::Physics::overlapSphereNonAlloc(shape.parent->transformPoint(shape.localPos), shape.size.x,
                                              results, mask);
}

}  // namespace NuvakLib::Shapes
