#pragma once
// The sphere kind of a shape group.
#include "foundation/debug/i_shape_definition.hpp"

namespace NuvakLib::Shapes {

/// A sphere of radius size.x.
class SphereDef final : public IShapeDefinition {
 public:
  void DrawGizmosLocal(const ShapeGroup::Shape&) const override {}
  int Overlap(const ShapeGroup::Shape& shape, std::span<plat::Ref<plat::Collider>> results,
              std::int32_t mask) const override;
};

}  // namespace NuvakLib::Shapes
