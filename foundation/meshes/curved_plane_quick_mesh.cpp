/*
 * Builds the strip from two-vertex rows that run along the floor, round the bend and up the wall.
 * GenerateVertices fills the lists through AddRow and SetVertex, centres the points and hands them
 * to the mesh. CreateTriangles joins neighbouring rows by index alone, so extraVrtxNumber must not
 * change between the two calls.
 */
#include "foundation/meshes/curved_plane_quick_mesh.hpp"

#include <algorithm>

#include "foundation/meshes/quick_mesh_support.hpp"

namespace NuvakLib::QuickMesh {

void CurvedPlaneQuickMesh::SetQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10,
                                   std::int32_t v01, std::int32_t v11) {
  AppendQuad(triangles, v00, v10, v01, v11);
}

void CurvedPlaneQuickMesh::SetVertex(std::int32_t i, float x, float y, float z) {
  vertices.emplace_back(x, y, z);
  const auto k = static_cast<std::size_t>(i);
  // On the floor inner lies straight above the point, on the wall straight in front of it, so flat
  // points stay put. Near the corner it is the fillet's centre, and the point is pulled onto the
  // arc.
  const plat::Vector3 inner(x, std::max(y, roundness), std::min(z, zSize - roundness));
  const plat::Vector3 normal = (inner - vertices[k]).normalized();
  normals.push_back(normal);
  vertices[k] = inner - normal * roundness;
}

void CurvedPlaneQuickMesh::AddRow(std::int32_t& i, float y, float z, float v) {
  SetVertex(i++, 0.0f, y, z);
  uv.emplace_back(0.0f, v);
  SetVertex(i++, xSize, y, z);
  uv.emplace_back(1.0f, v);
}

void CurvedPlaneQuickMesh::GenerateVertices() {
  if (!HasMesh(mesh, "CurvedPlaneQuickMesh", gameObject().name())) return;
  vertices.clear();
  normals.clear();
  uv.clear();
  const std::int32_t n = extraVrtxNumber + 1;
  const float unrolled = zSize + ySize;
  std::int32_t i = 0;
  AddRow(i, 0.0f, 0.0f, 0.0f);
  for (std::int32_t k = n; k >= 0; --k) {
    const float z = zSize - roundness * static_cast<float>(k) / static_cast<float>(n);
    AddRow(i, 0.0f, z, z / unrolled);
  }
  // Starts at 1 because the loop above already added the corner row at k = 0.
  for (std::int32_t k = 1; k <= n; ++k) {
    const float y = roundness * static_cast<float>(k) / static_cast<float>(n);
    AddRow(i, y, zSize, (zSize + y) / unrolled);
  }
  AddRow(i, ySize, zSize, 1.0f);
  const plat::Vector3 shift = plat::Vector3(xSize, ySize, zSize) / 2.0f;
  for (auto& vertex : vertices) vertex -= shift;
  mesh->clear();
  mesh->setVertices(vertices);
  mesh->setNormals(normals);
  mesh->setUv(uv);
}

void CurvedPlaneQuickMesh::CreateTriangles() {
  if (!HasMesh(mesh, "CurvedPlaneQuickMesh", gameObject().name())) return;
  std::vector<std::int32_t> triangles;
  // There are 2n + 3 rows, hence 2n + 2 strips: extraVrtxNumber = 5 gives 15 and 14.
  const std::int32_t pairs = 2 * (extraVrtxNumber + 1) + 2;
  for (std::int32_t r = 0; r < pairs; ++r) SetQuad(triangles, 2 * r, 2 * r + 1, 2 * r + 2, 2 * r + 3);
  mesh->setTriangles(triangles);
}

}  // namespace NuvakLib::QuickMesh
