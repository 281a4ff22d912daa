#pragma once
// Triangle mesh data: vertex arrays set whole (positions, normals, UVs) and one
// index list per submesh. A triangle's front is the side from which its vertices
// appear clockwise; its normal is normalize(cross(b - a, c - a)).
//
// Bad input (an index out of range, an index count that is not a multiple of 3,
// an attribute array whose length differs from the vertex count, a submesh that
// does not exist) logs an error naming the mesh and leaves the mesh unchanged.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/math/bounds.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class Mesh final : public Asset {
 public:
  Mesh() = default;

  /// Removes every vertex and triangle; one empty submesh remains.
  void clear();

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  /// Fails when the triangles refer to vertices beyond the new count. Normals and
  /// UVs already set are cut or padded with zeros to the new count.
  bool setVertices(std::span<const Vector3> vertices);

  /// Empty, or one per vertex.
  const std::vector<Vector3>& normals() const { return normals_; }
  bool setNormals(std::span<const Vector3> normals);
  /// Empty, or one per vertex.
  const std::vector<Vector2>& uv() const { return uv_; }
  bool setUv(std::span<const Vector2> uv);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  /// Adds empty submeshes or drops the last ones (at least one remains).
  void setSubMeshCount(int count);
  /// The indices of every submesh, in submesh order.
  std::vector<int> triangles() const;
  /// Replaces everything with one submesh holding these indices.
  bool setTriangles(std::span<const int> triangles);
  /// Replaces one submesh's indices. Bounds are recalculated.
  bool setTriangles(std::span<const int> triangles, int subMesh);
  /// One submesh's indices (an index out of range is logged and gives an empty list).
  const std::vector<int>& getTriangles(int subMesh) const;

  const Bounds& bounds() const { return bounds_; }
  /// The box around every vertex (a zero box at the origin when there are none).
  void recalculateBounds();
  /// Each vertex's normal: the normalized sum of the unit normals of the triangles
  /// using it (zero for a vertex in no triangle or only in degenerate ones).
  void recalculateNormals();

  /// A hint that the mesh is rebuilt often.
  void markDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  /// Grows with every change of the vertex data or the triangles, so that a
  /// drawing back end knows when its copy is stale.
  std::uint64_t version() const { return version_; }

 private:
  bool validIndices(std::span<const int> triangles, const char* operation) const;
  int highestIndex() const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<int>> subMeshes_ = std::vector<std::vector<int>>(1);
  Bounds bounds_;
  bool dynamic_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace plat
