/*
 * Holds vertex arrays and per-submesh index lists that must agree with each other. Each setter
 * that can fail checks its whole input before it writes, so a refused call leaves the old data
 * intact, while a successful one raises the version. Vertices go in first, because normals, UVs
 * and indices are checked against the vertex count. Setting triangles also refreshes the bounds;
 * normals are computed only on request.
 */
#include "platform/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log.hpp"

namespace plat {

namespace {

// The message promises an unchanged mesh, so call this before the first write.
void logError(const Mesh& mesh, const char* operation, const std::string& problem) {
  base::Log::error("Mesh '" + mesh.name() + "': " + operation + ": " + problem + "; the mesh is unchanged");
}

// Unit length by plain division: small but real triangles (fragment faces a few
// millimetres wide) keep their normal, where Vector3::normalized would give zero.
Vector3 unit(Vector3 v) {
  const float length = v.magnitude();
  return length > 0.0f && std::isfinite(length) ? v / length : Vector3::zero();
}

template <class T>
void fitTo(std::vector<T>& values, std::size_t count) {
  // An empty array means the attribute is not set, and it stays that way instead of being filled
  // with zeros.
  if (!values.empty()) values.resize(count);
}

}  // namespace

void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  // One empty submesh is kept because the rest of the class counts on at least one.
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  ++version_;
}

bool Mesh::setVertices(std::span<const Vector3> vertices) {
  const int highest = highestIndex();
  // The cast keeps the comparison signed: without triangles the highest index is -1, which passes
  // even for zero vertices, whereas an unsigned comparison would make it huge.
  if (highest >= static_cast<int>(vertices.size())) {
    logError(*this, "setVertices",
             std::to_string(vertices.size()) + " vertices are too few for the triangles, which use index " +
                 std::to_string(highest));
    return false;
  }
  // The bounds keep their old value here until setTriangles or recalculateBounds runs.
  vertices_.assign(vertices.begin(), vertices.end());
  fitTo(normals_, vertices_.size());
  fitTo(uv_, vertices_.size());
  ++version_;
  return true;
}

bool Mesh::setNormals(std::span<const Vector3> normals) {
  // An empty span is accepted and removes the normals.
  if (!normals.empty() && normals.size() != vertices_.size()) {
    logError(
        *this, "setNormals",
        std::to_string(normals.size()) + " normals for " + std::to_string(vertices_.size()) + " vertices");
    return false;
  }
  normals_.assign(normals.begin(), normals.end());
  ++version_;
  return true;
}

bool Mesh::setUv(std::span<const Vector2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size()) {
    logError(*this, "setUv",
             std::to_string(uv.size()) + " UVs for " + std::to_string(vertices_.size()) + " vertices");
    return false;
  }
  uv_.assign(uv.begin(), uv.end());
  ++version_;
  return true;
}

void Mesh::setSubMeshCount(int count) {
  // A count of 0 or less becomes 1.
  subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
  ++version_;
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const std::vector<int>& subMesh : subMeshes_) all.insert(all.end(), subMesh.begin(), subMesh.end());
  return all;
}

bool Mesh::setTriangles(std::span<const int> triangles) {
  if (!validIndices(triangles, "setTriangles")) return false;
  subMeshes_.assign(1, std::vector<int>(triangles.begin(), triangles.end()));
  recalculateBounds();
  ++version_;
  return true;
}

bool Mesh::setTriangles(std::span<const int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    logError(*this, "setTriangles",
             "submesh " + std::to_string(subMesh) + " does not exist (" + std::to_string(subMeshCount()) +
                 " submeshes)");
    return false;
  }
  if (!validIndices(triangles, "setTriangles")) return false;
  subMeshes_[static_cast<std::size_t>(subMesh)].assign(triangles.begin(), triangles.end());
  recalculateBounds();
  ++version_;
  return true;
}

const std::vector<int>& Mesh::getTriangles(int subMesh) const {
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    base::Log::error("Mesh '" + name() + "': getTriangles: submesh " + std::to_string(subMesh) +
                     " does not exist (" + std::to_string(subMeshCount()) + " submeshes)");
    return none;
  }
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starts from a real vertex, not from zero, so that the box of a mesh away from the origin does
  // not stretch to include the origin.
  Vector3 lo = vertices_.front(), hi = vertices_.front();
  for (const Vector3& v : vertices_) {
    lo = Vector3::min(lo, v);
    hi = Vector3::max(hi, v);
  }
  bounds_.setMinMax(lo, hi);
}

// Reads indices without checking them, relying on setTriangles and setVertices to have kept them
// in range.
void Mesh::recalculateNormals() {
  std::vector<Vector3> sums(vertices_.size());
  for (const std::vector<int>& subMesh : subMeshes_) {
    for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
      const auto ia = static_cast<std::size_t>(subMesh[i]), ib = static_cast<std::size_t>(subMesh[i + 1]),
                 ic = static_cast<std::size_t>(subMesh[i + 2]);
      const Vector3 a = vertices_[ia], b = vertices_[ib], c = vertices_[ic];
      // Made unit length before adding, so each triangle counts equally whatever its area: faces
      // (1, 0, 0) and (0, 1, 0) sum to (1, 1, 0), which ends as about (0.707, 0.707, 0).
      const Vector3 face = unit(Vector3::cross(b - a, c - a));
      sums[ia] += face;
      sums[ib] += face;
      sums[ic] += face;
    }
  }
  // Opposite faces can cancel out, which also leaves a zero normal.
  for (Vector3& sum : sums) sum = unit(sum);
  normals_ = std::move(sums);
  ++version_;
}

bool Mesh::validIndices(std::span<const int> triangles, const char* operation) const {
  if (triangles.size() % 3 != 0) {
    logError(*this, operation,
             std::to_string(triangles.size()) + " indices is not a whole number of triangles");
    return false;
  }
  for (const int index : triangles) {
    if (index < 0 || index >= vertexCount()) {
      logError(*this, operation,
               "index " + std::to_string(index) + " is out of range for " + std::to_string(vertexCount()) +
                   " vertices");
      return false;
    }
  }
  return true;
}

int Mesh::highestIndex() const {
  // Stays -1 when no submesh has indices, one below the first valid index.
  int highest = -1;
  for (const std::vector<int>& subMesh : subMeshes_)
    for (const int index : subMesh) highest = std::max(highest, index);
  return highest;
}

}  // namespace plat
