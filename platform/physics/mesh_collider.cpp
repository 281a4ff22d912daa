/*
 * Stores a copy of the caller's mesh and, when a shape is wanted, checks it and turns it into a
 * convex hull or a triangle mesh.
 */
#include "platform/physics/mesh_collider.hpp"

#include <utility>

#include "base/log.hpp"

namespace plat {

void MeshCollider::setMesh(std::span<const Vector3> vertices, std::span<const std::int32_t> triangles) {
  vertices_.assign(vertices.begin(), vertices.end());
  triangles_.assign(triangles.begin(), triangles.end());
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  shapeChanged();
}

ShapeSpec MeshCollider::shapeSpec(Vector3 scale) const {
  const std::string where = "MeshCollider on " + gameObject().name() + ": ";
  // The checks run here, not in setMesh, so a bad mesh is stored but yields an empty ShapeSpec.
  if (triangles_.size() < 3) {
    base::Log::error(where + "the mesh has no triangles; the collider takes no part");
    return {};
  }
  if (triangles_.size() % 3 != 0) {
    base::Log::error(where + "the triangle list is not a multiple of 3; the collider takes no part");
    return {};
  }
  // With 4 vertices the valid indices are 0 to 3.
  for (std::int32_t index : triangles_) {
    if (index < 0 || index >= static_cast<std::int32_t>(vertices_.size())) {
      base::Log::error(where + "a triangle index is outside the vertices; the collider takes no part");
      return {};
    }
  }
  // Scale goes into a copy, so vertices_ stays in local space and another scale can start from it.
  std::vector<Vector3> scaled;
  scaled.reserve(vertices_.size());
  for (const Vector3& v : vertices_) scaled.push_back(Vector3::scale(v, scale));
  if (convex_) return ShapeSpec::convexHull(std::move(scaled));
  return ShapeSpec::triangleMesh(std::move(scaled), triangles_);
}

}  // namespace plat
