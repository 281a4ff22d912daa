#pragma once
// One collider's Bullet shape and the data it needs kept alive (a triangle
// mesh's vertex store). Sizes are world sizes: the object's scale is applied
// by the caller before building.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/math/vector3.hpp"

namespace plat::bullet {

struct ColliderShape {
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;

  /// Margin of convex hulls (smaller for thin ones); their faces are moved in by it.
  static constexpr float hullMargin = 0.04f;

  static ColliderShape box(Vector3 halfExtents);
  static ColliderShape sphere(float radius);
  /// height is the whole length including both caps (at least 2 x radius);
  /// direction 0, 1 or 2 is the axis x, y or z.
  static ColliderShape capsule(float radius, float height, int direction);
  /// The convex hull of the points; needs at least one point.
  static ColliderShape convexHull(std::span<const Vector3> points);
  /// A static triangle mesh with a bounding-volume tree; needs at least one triangle
  /// whose indices are all within the vertices (checked by the caller).
  static ColliderShape triangleMesh(std::span<const Vector3> vertices, std::span<const int32_t> triangles);
};

}  // namespace plat::bullet
