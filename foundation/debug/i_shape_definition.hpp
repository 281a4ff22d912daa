#pragma once
// How one kind of shape is drawn and queried.
#include <cstdint>
#include <span>

#include "foundation/debug/shape_group.hpp"

namespace NuvakLib::Shapes {

class IShapeDefinition {
 public:
  virtual ~IShapeDefinition() = default;
  /// Editor gizmos in the shape's local frame: nothing in this build.
  virtual void DrawGizmosLocal(const ShapeGroup::Shape& shape) const = 0;
  /// The non-allocating overlap query of the shape (which must have a parent); the number of hits.
  virtual int Overlap(const ShapeGroup::Shape& shape, std::span<plat::Ref<plat::Collider>> results,
                      std::int32_t mask) const = 0;
};

}  // namespace NuvakLib::Shapes
