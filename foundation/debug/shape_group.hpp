#pragma once
// A volume made of boxes, spheres and capsules placed relative to transforms,
// queried for the colliders overlapping it. Drawing it as gizmos belongs to the
// scene editor, which this build does not have.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/color.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/collider.hpp"

namespace NuvakLib::Shapes {

class IShapeDefinition;

class ShapeGroup {
 public:
  enum class ShapeType : std::int32_t { Box = 0, Sphere = 1, Capsule = 2 };

  struct Shape {
    plat::Vector3 localPos = plat::Vector3::zero();
    plat::Vector3 size = plat::Vector3::one();
    plat::Quaternion localRotation = plat::Quaternion::identity();
    plat::Ref<plat::Transform> parent;
    ShapeType type = ShapeType::Box;

    template <class V>
    void fields(V& v) {
      v("localPos", localPos);
      v("size", size);
      v("localRotation", localRotation);
      v("parent", parent);
      v("type", type);
    }
  };

  ShapeGroup();
  ShapeGroup(const ShapeGroup& other);
  ShapeGroup& operator=(const ShapeGroup& other);
  ~ShapeGroup();

  /// Editor gizmos: nothing in this build.
  void DrawGizmos(plat::Color color) const;
  /// Appends the hits of every shape with a parent, in order (at most 32 per shape, a
  /// collider hit by two shapes twice), as far as results has room; returns how many
  /// were written.
  int Overlap(std::span<plat::Ref<plat::Collider>> results, std::int32_t mask) const;

  std::vector<Shape> shapes;
  /// Indexed by ShapeType.
  std::array<std::unique_ptr<IShapeDefinition>, 3> shapeDefinitions;
  static inline std::array<plat::Ref<plat::Collider>, 32> resultBuffer{};

  template <class V>
  void fields(V& v) {
    v("shapes", shapes);
  }
};

std::span<const std::string_view> fieldEnumNames(ShapeGroup::ShapeType);

}  // namespace NuvakLib::Shapes
