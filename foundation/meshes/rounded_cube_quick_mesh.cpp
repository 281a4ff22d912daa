/*
 * Generates vertices in a fixed order: the rings from bottom to top, the top cap's inner grid,
 * then the bottom cap's. The triangle methods compute their indices from that order alone, so a
 * change to the order or the counts must be made on both sides, and extraVrtxNumber must stay the
 * same between the two public calls. SetVertex rounds each point while coordinates still start at
 * a corner of the box; centring comes last.
 */
#include "foundation/meshes/rounded_cube_quick_mesh.hpp"

#include "foundation/meshes/quick_mesh_support.hpp"
#include "platform/math/mathf.hpp"

namespace NuvakLib::QuickMesh {
namespace {

// The coordinates along one side: c + 1 steps of a from its start, then c steps up to
// (not including) its end, where the next side begins.
std::vector<float> SidePositions(float length, float a, std::int32_t c) {
  // Gives 2c + 1 values, so four sides make a ring of 8c + 4. Length 1, a = 0.1 and c = 2 give 0,
  // 0.1, 0.2, 0.8, 0.9.
  std::vector<float> positions;
  for (std::int32_t j = 0; j <= c; ++j) positions.push_back(a * static_cast<float>(j));
  for (std::int32_t j = c; j >= 1; --j) positions.push_back(length - a * static_cast<float>(j));
  return positions;
}

// The cap's inner rows or columns: c steps of a from each end, ends excluded.
std::vector<float> InnerPositions(float length, float a, std::int32_t c) {
  std::vector<float> positions;
  for (std::int32_t j = 1; j <= c; ++j) positions.push_back(a * static_cast<float>(j));
  for (std::int32_t j = c; j >= 1; --j) positions.push_back(length - a * static_cast<float>(j));
  return positions;
}

}  // namespace

void RoundedCubeQuickMesh::SetQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10,
                                   std::int32_t v01, std::int32_t v11) {
  AppendQuad(triangles, v00, v10, v01, v11);
}

// Expects i to be the index the appended vertex gets, which holds while the caller counts up from
// cleared lists.
void RoundedCubeQuickMesh::SetVertex(std::int32_t i, float x, float y, float z) {
  vertices.emplace_back(x, y, z);
  const auto k = static_cast<std::size_t>(i);
  // inner is the nearest point of the box shrunk by roundness on every side, and the surface lies
  // roundness away from it. On a flat face one coordinate differs, so the point stays where it
  // was; near edges and corners two or three differ and it moves onto the curve.
  const plat::Vector3 inner(plat::Mathf::clamp(x, roundness, xSize - roundness),
                            plat::Mathf::clamp(y, roundness, ySize - roundness),
                            plat::Mathf::clamp(z, roundness, zSize - roundness));
  const plat::Vector3 normal = (vertices[k] - inner).normalized();
  normals.push_back(normal);
  vertices[k] = inner + normal * roundness;
}

void RoundedCubeQuickMesh::GenerateVertices() {
  if (!HasMesh(mesh, "RoundedCubeQuickMesh", gameObject().name())) return;
  vertices.clear();
  normals.clear();
  const std::int32_t c = Steps();
  const float a = roundness / static_cast<float>(c);
  const std::vector<float> alongX = SidePositions(xSize, a, c);
  const std::vector<float> alongZ = SidePositions(zSize, a, c);

  std::vector<float> heights;
  for (std::int32_t i = 0; i <= c; ++i) heights.push_back(a * static_cast<float>(i));
  // No ring lies between the two rounded zones: one tall row of quads spans the flat middle.
  for (std::int32_t i = c; i >= 0; --i) heights.push_back(ySize - a * static_cast<float>(i));

  std::int32_t v = 0;
  for (float y : heights) {
    for (float x : alongX) SetVertex(v++, x, y, 0.0f);
    for (float z : alongZ) SetVertex(v++, xSize, y, z);
    // Running the positions backwards here and on the next side closes the loop, each side
    // starting at the corner the one before left out.
    for (float x : alongX) SetVertex(v++, xSize - x, y, zSize);
    for (float z : alongZ) SetVertex(v++, 0.0f, y, zSize - z);
  }
  const std::vector<float> innerX = InnerPositions(xSize, a, c);
  const std::vector<float> innerZ = InnerPositions(zSize, a, c);
  // Top before bottom: CreateBottomFace skips the top cap's vertices to find its own.
  for (float y : {ySize, 0.0f})
    for (float z : innerZ)
      for (float x : innerX) SetVertex(v++, x, y, z);

  const plat::Vector3 shift = plat::Vector3(xSize, ySize, zSize) / 2.0f;
  for (auto& vertex : vertices) vertex -= shift;
  mesh->clear();
  mesh->setVertices(vertices);
  mesh->setNormals(normals);
}

std::int32_t RoundedCubeQuickMesh::CapGridVertex(std::int32_t row, std::int32_t col, std::int32_t ringBase,
                                                 std::int32_t capBase) const {
  const std::int32_t last = 2 * Steps() + 1;  // the grid is last + 1 points square
  // This test must come before the one for col == 0, which would give ringBase + 4 * last for the
  // first corner, one past the ring. With c = 1, last is 3 and the corners sit at 0, 3, 6 and 9;
  // row 2, column 3 is ringBase + 5, and row 2, column 1 is capBase + 2.
  if (row == 0) return ringBase + col;
  if (col == last) return ringBase + last + row;
  if (row == last) return ringBase + 2 * last + (last - col);
  if (col == 0) return ringBase + 3 * last + (last - row);
  return capBase + (row - 1) * (last - 1) + (col - 1);
}

void RoundedCubeQuickMesh::CreateCapFace(std::vector<std::int32_t>& triangles, std::int32_t ringBase,
                                         std::int32_t capBase, bool up) const {
  const std::int32_t last = 2 * Steps() + 1;
  for (std::int32_t row = 0; row < last; ++row) {
    for (std::int32_t col = 0; col < last; ++col) {
      const std::int32_t v00 = CapGridVertex(row, col, ringBase, capBase);
      const std::int32_t v10 = CapGridVertex(row, col + 1, ringBase, capBase);
      const std::int32_t v01 = CapGridVertex(row + 1, col, ringBase, capBase);
      const std::int32_t v11 = CapGridVertex(row + 1, col + 1, ringBase, capBase);
      // Rows run along +z and columns along +x: this order faces up, the swapped one down.
      if (up)
        SetQuad(triangles, v00, v10, v01, v11);
      else
        SetQuad(triangles, v00, v01, v10, v11);
    }
  }
}

void RoundedCubeQuickMesh::CreateTopFace(std::vector<std::int32_t>& triangles, std::int32_t ring) const {
  const std::int32_t rings = 2 * Steps() + 2;
  // The top ring is the last one, and its cap follows directly: c = 4 gives rings of 36, so the
  // ring starts at 324 and the cap at 360.
  CreateCapFace(triangles, ring * (rings - 1), ring * rings, true);
}

void RoundedCubeQuickMesh::CreateBottomFace(std::vector<std::int32_t>& triangles, std::int32_t ring) const {
  const std::int32_t c = Steps();
  const std::int32_t rings = 2 * c + 2;
  // The bottom cap comes after the top cap's 2c x 2c vertices: for c = 4 at 360 + 64 = 424.
  CreateCapFace(triangles, 0, ring * rings + (2 * c) * (2 * c), false);
}

void RoundedCubeQuickMesh::CreateTriangles() {
  if (!HasMesh(mesh, "RoundedCubeQuickMesh", gameObject().name())) return;
  const std::int32_t c = Steps();
  const std::int32_t ring = 8 * c + 4;
  const std::int32_t rings = 2 * c + 2;
  std::vector<std::int32_t> triangles;
  for (std::int32_t r = 0; r + 1 < rings; ++r) {
    const std::int32_t base = r * ring;
    for (std::int32_t q = 0; q < ring; ++q) {
      // The wrap joins the ring's last vertex to its first and closes the side wall.
      const std::int32_t next = (q + 1) % ring;
      SetQuad(triangles, base + q, base + next, base + ring + q, base + ring + next);
    }
  }
  CreateTopFace(triangles, ring);
  CreateBottomFace(triangles, ring);
  mesh->setTriangles(triangles);
}

}  // namespace NuvakLib::QuickMesh
