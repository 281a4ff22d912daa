/*
 * Lays the vertices out row by row, columns along +x and rows along +z, with UVs from 0 to 1
 * across the grid. CreateTriangles works out its indices from that layout, so the grid numbers
 * must stay the same between the two calls.
 */
#include "foundation/meshes/plane_quick_mesh.hpp"

#include "foundation/meshes/quick_mesh_support.hpp"

namespace NuvakLib::QuickMesh {

void PlaneQuickMesh::SetQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10,
                             std::int32_t v01, std::int32_t v11) {
  AppendQuad(triangles, v00, v10, v01, v11);
}

void PlaneQuickMesh::SetVertex(std::int32_t, float x, float y, float z) {
  vertices.emplace_back(x, y, z);
  normals.push_back(plat::Vector3::up());
}

void PlaneQuickMesh::GenerateVertices() {
  if (!HasMesh(mesh, "PlaneQuickMesh", gameObject().name())) return;
  vertices.clear();
  normals.clear();
  uv.clear();
  const auto gx = static_cast<float>(gridNumberX);
  const auto gz = static_cast<float>(gridNumberZ);
  std::int32_t i = 0;
  // Both loops include their upper bound, as cells need a vertex on either side: 2 x 3 cells take
  // 3 x 4 = 12 vertices.
  for (std::int32_t row = 0; row <= gridNumberZ; ++row) {
    for (std::int32_t col = 0; col <= gridNumberX; ++col) {
      SetVertex(i++, xSize / gx * static_cast<float>(col) - xSize / 2.0f, 0.0f,
                zSize / gz * static_cast<float>(row) - zSize / 2.0f);
      uv.emplace_back(static_cast<float>(col) / gx, static_cast<float>(row) / gz);
    }
  }
  mesh->clear();
  mesh->setVertices(vertices);
  mesh->setNormals(normals);
  mesh->setUv(uv);
}

void PlaneQuickMesh::CreateTriangles() {
  if (!HasMesh(mesh, "PlaneQuickMesh", gameObject().name())) return;
  std::vector<std::int32_t> triangles;
  for (std::int32_t row = 0; row < gridNumberZ; ++row) {
    for (std::int32_t col = 0; col < gridNumberX; ++col) {
      // A row holds gridNumberX + 1 vertices: with gridNumberX = 2, the cell at row 1, column 0
      // uses 3, 4, 6 and 7.
      const std::int32_t k = row * (gridNumberX + 1) + col;
      SetQuad(triangles, k, k + 1, k + gridNumberX + 1, k + gridNumberX + 2);
    }
  }
  mesh->setTriangles(triangles);
}

}  // namespace NuvakLib::QuickMesh
