/*
 * Runs a cut from mesh to fragments: the vertices go to world space, become one convex solid, are
 * split into cells, and each cell is meshed about its centroid. Rotation and scale are applied
 * before cutting, so a fragment needs only a position to be placed.
 */
#include "platform/demolition/mesh_fracture.hpp"

#include "platform/demolition/brick_fracture.hpp"
#include "platform/demolition/voronoi_fracture.hpp"

namespace plat {

using detail::Vec3d;

namespace {

// The affine transform in double, so the cut runs on the world positions
// without a second rounding.
Vec3d toWorld(const Matrix4x4& m, Vector3 p) {
  // The matrix's fourth row is not read, so the transform must be affine.
  const double x = p.x, y = p.y, z = p.z;
  return {double(m.m00) * x + double(m.m01) * y + double(m.m02) * z + double(m.m03),
          double(m.m10) * x + double(m.m11) * y + double(m.m12) * z + double(m.m13),
          double(m.m20) * x + double(m.m21) * y + double(m.m22) * z + double(m.m23)};
}

}  // namespace

FractureResult fractureMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                            const Matrix4x4& localToWorld, const FractureRequest& request) {
  std::vector<Vec3d> world;
  world.reserve(vertices.size());
  for (const Vector3& v : vertices) world.push_back(toWorld(localToWorld, v));
  MeshSolid source = makeMeshSolid(world, triangles);

  FractureResult result;
  result.source = source.kind;
  // The source kind is already stored, so a caller can tell an unusable mesh from a cut that gave
  // no cells.
  if (source.kind == MeshSolidKind::Degenerate) return result;
  // The amount and seed matter only to the Voronoi cut, and the brick settings only to the brick
  // cut.
  std::vector<ConvexPolyhedron> cells = request.type == FragType::Bricks
                                            ? brickCells(source.solid, request.bricks)
                                            : voronoiCells(source.solid, request.amount, request.seed);
  result.fragments.reserve(cells.size());
  for (ConvexPolyhedron& cell : cells) {
    const Vec3d centre = cell.centroid();
    FragmentGeometry f;
    f.position = {static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(centre.z)};
    // Relative to the rounded position, so position + vertex lands on the cell.
    f.mesh = buildFragmentMeshData(cell, {f.position.x, f.position.y, f.position.z});
    // Moved last, because the centroid and the mesh are both computed from the cell.
    f.cell = std::move(cell);
    result.fragments.push_back(std::move(f));
  }
  return result;
}

}  // namespace plat
