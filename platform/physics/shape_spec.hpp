#pragma once
// The shape a collider asks the physics scene to build: its kind and sizes in
// world units (the object's scale already applied), about the shape's own origin.
// The scene turns it into the physics engine's shape.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/vector3.hpp"

namespace plat {

struct ShapeSpec {
  enum class Kind { None, Box, Sphere, Capsule, ConvexHull, TriangleMesh };

  /// Margin of convex hulls (smaller for thin ones): their faces are moved in by it
  /// and their edges rounded by it, so the outer surface stays where the points say.
  static constexpr float hullMargin = 0.04f;

  /// None: the collider's data is unusable and it takes no part.
  Kind kind = Kind::None;
  /// Box.
  Vector3 halfExtents;
  /// Sphere and capsule.
  float radius = 0.0f;
  /// Capsule: the whole length including both caps (at least 2 x radius).
  float height = 0.0f;
  /// Capsule: the axis, 0 x, 1 y, 2 z.
  int direction = 1;
  /// Convex hull (at least one point) and triangle mesh.
  std::vector<Vector3> points;
  /// Triangle mesh: three indices into points per triangle, all within them.
  std::vector<std::int32_t> triangles;

  static ShapeSpec box(Vector3 halfExtents) {
    ShapeSpec s;
    s.kind = Kind::Box;
    s.halfExtents = halfExtents;
    return s;
  }
  static ShapeSpec sphere(float radius) {
    ShapeSpec s;
    s.kind = Kind::Sphere;
    s.radius = radius;
    return s;
  }
  static ShapeSpec capsule(float radius, float height, int direction) {
    ShapeSpec s;
    s.kind = Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
  static ShapeSpec convexHull(std::vector<Vector3> points) {
    ShapeSpec s;
    s.kind = Kind::ConvexHull;
    s.points = std::move(points);
    return s;
  }
  /// Static colliders only.
  static ShapeSpec triangleMesh(std::vector<Vector3> points, std::vector<std::int32_t> triangles) {
    ShapeSpec s;
    s.kind = Kind::TriangleMesh;
    s.points = std::move(points);
    s.triangles = std::move(triangles);
    return s;
  }
};

}  // namespace plat
