/*
 * Collects overlap hits by passing each shape to the definition at its type's index. All groups
 * share one static buffer, so each shape's hits are copied out before the next query overwrites
 * them.
 */
#include "foundation/debug/shape_group.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/debug/box_def.hpp"
#include "foundation/debug/capsule_def.hpp"
#include "foundation/debug/sphere_def.hpp"
#include "platform/core/game_object.hpp"

namespace NuvakLib::Shapes {
namespace {

constexpr std::array<std::string_view, 3> ShapeTypeNames = {"Box", "Sphere", "Capsule"};

}  // namespace

// The order must follow ShapeType, whose value is the index.
ShapeGroup::ShapeGroup()
    : shapeDefinitions{std::make_unique<BoxDef>(), std::make_unique<SphereDef>(),
                       std::make_unique<CapsuleDef>()} {}

// Delegation builds fresh definitions, since a unique_ptr cannot be copied.
ShapeGroup::ShapeGroup(const ShapeGroup& other) : ShapeGroup() { shapes = other.shapes; }

ShapeGroup& ShapeGroup::operator=(const ShapeGroup& other) {
  shapes = other.shapes;
  return *this;
}

ShapeGroup::~ShapeGroup() = default;

void ShapeGroup::DrawGizmos(plat::Color) const {}

int ShapeGroup::Overlap(std::span<plat::Ref<plat::Collider>> results, std::int32_t mask) const {
  std::size_t written = 0;
  for (const Shape& shape : shapes) {
    if (!shape.parent) continue;
    const auto kind = static_cast<std::size_t>(shape.type);
    if (kind >= shapeDefinitions.size()) continue;
    const int hits = shapeDefinitions[kind]->Overlap(shape, resultBuffer, mask);
    // A negative count becomes 0 before the unsigned cast. With room for 40, hits of 32 and 20
    // copy 32, then 8.
    const std::size_t copied =
        std::min(static_cast<std::size_t>(std::max(hits, 0)), results.size() - written);
    std::copy_n(resultBuffer.begin(), copied, results.begin() + static_cast<std::ptrdiff_t>(written));
    written += copied;
  }
  return static_cast<int>(written);
}

std::span<const std::string_view> fieldEnumNames(ShapeGroup::ShapeType) { return ShapeTypeNames; }

}  // namespace NuvakLib::Shapes
