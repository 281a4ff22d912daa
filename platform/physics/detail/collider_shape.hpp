#pragma once
// One collider's Bullet shape and the data it needs kept alive (a triangle
// mesh's vertex store), made from the collider's ShapeSpec.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/shape_spec.hpp"

namespace plat::detail {

struct ColliderShape {
  std::unique_ptr<btTriangleMesh> mesh;
  /// Null for a spec of kind None.
  std::unique_ptr<btCollisionShape> shape;

  static ColliderShape make(const ShapeSpec& spec);
};

}  // namespace plat::detail
