#pragma once
// The box kind of a shape group.
#include "foundation/debug/i_shape_definition.hpp"

namespace NuvakLib::Shapes {

/// A box of `size` (half extents size / 2) turned by the parent's and its own rotation.
class BoxDef final : public IShapeDefinition {
 public:
  void DrawGizmosLocal(const ShapeGroup::Shape&) const override {}
  int Overlap(const ShapeGroup::Shape& shape, std::span<plat::Ref<plat::Collider>> results,
              std::int32_t mask) const override;
};

}  // namespace NuvakLib::Shapes
