#pragma once
// Cutting a mesh placed in the world into fragment geometry: the solid the mesh
// stands for (its hull when it is not convex), cut by the chosen kind, each
// cell as mesh arrays around its centre of mass.

#include <cstdint>
#include <vector>

#include "platform/demolition/brick_settings.hpp"
#include "platform/demolition/convex_polyhedron.hpp"
#include "platform/demolition/frag_type.hpp"
#include "platform/demolition/fragment_mesh_data.hpp"
#include "platform/demolition/mesh_solid.hpp"
#include "platform/math/matrix4x4.hpp"

namespace plat {

struct FractureRequest {
  FragType type = FragType::Voronoi;
  int amount = 0;
  std::int32_t seed = 0;
  BrickSettings bricks;
};

struct FragmentGeometry {
  /// World position of the fragment: its cell's centre of mass.
  Vector3 position;
  /// Mesh arrays relative to `position`, in world orientation and scale.
  FragmentMeshData mesh;
  /// The cell in world space.
  ConvexPolyhedron cell;
};

struct FractureResult {
  /// How the source mesh was read; Degenerate means nothing was cut.
  MeshSolidKind source = MeshSolidKind::Degenerate;
  std::vector<FragmentGeometry> fragments;
};

/// `vertices` and `triangles` are the mesh's (one list over all submeshes);
/// `localToWorld` places it. A Voronoi amount below 1 cuts nothing.
FractureResult fractureMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                            const Matrix4x4& localToWorld, const FractureRequest& request);

}  // namespace plat
