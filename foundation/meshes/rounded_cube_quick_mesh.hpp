#pragma once
// Authoring aid: a box of xSize x ySize x zSize with edges and corners rounded by
// `roundness`, centred on the object, with outward normals and no UVs. The sides
// are 2c + 2 horizontal rings of 8c + 4 vertices (c = extraVrtxNumber + 1), and
// each cap a 2c x 2c grid inside the top or bottom ring. Assign `mesh`, then call
// GenerateVertices and CreateTriangles in that order. Each GenerateVertices starts
// the lists afresh.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/script.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/mesh.hpp"

namespace NuvakLib::QuickMesh {

class RoundedCubeQuickMesh : public plat::Script {
 public:
  RoundedCubeQuickMesh() = default;
  RoundedCubeQuickMesh(const RoundedCubeQuickMesh&) = default;

  void GenerateVertices();
  void CreateTriangles();
  /// Appends the vertex at (x, y, z), then moves vertex i onto the rounded surface with its normal.
  void SetVertex(std::int32_t i, float x, float y, float z);
  /// Appends (v00, v01, v10) and (v10, v01, v11).
  static void SetQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10,
                      std::int32_t v01, std::int32_t v11);
  /// The quads between the top ring (of `ring` vertices) and the top cap, facing up.
  void CreateTopFace(std::vector<std::int32_t>& triangles, std::int32_t ring) const;
  /// The same below, facing down.
  void CreateBottomFace(std::vector<std::int32_t>& triangles, std::int32_t ring) const;

  float xSize = 1.0f;
  float ySize = 1.0f;
  float zSize = 1.0f;
  float roundness = 0.1f;
  std::int32_t extraVrtxNumber = 3;
  std::shared_ptr<plat::Mesh> mesh;
  std::vector<plat::Vector3> vertices;
  std::vector<plat::Vector3> normals;

  template <class V>
  void fields(V& v) {
    v("xSize", xSize);
    v("ySize", ySize);
    v("zSize", zSize);
    v("roundness", roundness);
    v("extraVrtxNumber", extraVrtxNumber);
    v("mesh", mesh);
  }

 private:
  std::int32_t Steps() const { return extraVrtxNumber + 1; }
  /// The vertex at (row, col) of a cap's (2c + 2)-square grid: the ring starting at
  /// ringBase on the border, the cap starting at capBase inside.
  std::int32_t CapGridVertex(std::int32_t row, std::int32_t col, std::int32_t ringBase,
                             std::int32_t capBase) const;
  void CreateCapFace(std::vector<std::int32_t>& triangles, std::int32_t ringBase, std::int32_t capBase,
                     bool up) const;
};

}  // namespace NuvakLib::QuickMesh
