#pragma once
// A collider made from a triangle mesh (vertices in local space, three indices
// per triangle). Convex: the convex hull of the vertices, usable on any body.
// Otherwise the triangles themselves, for static colliders only: a concave mesh
// under a rigid body is logged and takes no part.
//
// A mesh without triangles, or with an index outside the vertices, is logged
// and the collider takes no part until it is given a usable mesh.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/collider.hpp"

namespace plat {

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(const MeshCollider&) = default;

  void setMesh(std::span<const Vector3> vertices, std::span<const std::int32_t> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<std::int32_t>& triangles() const { return triangles_; }
  bool convex() const { return convex_; }
  void setConvex(bool convex);

  template <class V>
  void fields(V& v) {
    Collider::fields(v);
    v("convex", convex_);
    v("vertices", vertices_);
    v("triangles", triangles_);
  }

 protected:
  ShapeSpec shapeSpec(Vector3 scale) const override;
  bool staticOnly() const override { return !convex_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<std::int32_t> triangles_;
  bool convex_ = false;
};

}  // namespace plat
