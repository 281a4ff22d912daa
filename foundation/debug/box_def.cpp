/*
 * Runs the overlap query of a box shape, placing it through its parent.
 */
#include "foundation/debug/box_def.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/physics.hpp"

namespace NuvakLib::Shapes {

int BoxDef::Overlap(const ShapeGroup::Shape& shape, std::span<plat::Ref<plat::Collider>> results,
                    std::int32_t mask) const {
  // The shape's own rotation applies first, then the parent's, so the box turns with it.
  return plat::Physics::overlapBoxNonAlloc(shape.parent->transformPoint(shape.localPos), shape.size / 2.0f,
                                           results, shape.parent->rotation() * shape.localRotation, mask);
}

}  // namespace NuvakLib::Shapes
