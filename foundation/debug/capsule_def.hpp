#pragma once
// The capsule kind of a shape group.
#include "foundation/debug/i_shape_definition.hpp"

namespace NuvakLib::Shapes {

/// A capsule of radius size.x whose cap centres lie size.y apart along its local up axis
/// (turned by the parent's rotation), so it is size.y + 2 size.x long.
class CapsuleDef final : public IShapeDefinition {
 public:
  void DrawGizmosLocal(const ShapeGroup::Shape&) const override {}
  int Overlap(const ShapeGroup::Shape& shape, std::span<plat::Ref<plat::Collider>> results,
              std::int32_t mask) const override;
};

}  // namespace NuvakLib::Shapes
