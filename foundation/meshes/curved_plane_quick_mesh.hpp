#pragma once
// Authoring aid: a backdrop, a floor along z from 0 to zSize that bends up into a
// back wall at z = zSize (up to ySize) through a fillet of radius `roundness`,
// centred on the object, its front facing the inside of the bend. Assign `mesh`,
// then call GenerateVertices and CreateTriangles in that order. Each
// GenerateVertices starts the lists afresh.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/script.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/mesh.hpp"

namespace NuvakLib::QuickMesh {

class CurvedPlaneQuickMesh : public plat::Script {
 public:
  CurvedPlaneQuickMesh() = default;
  CurvedPlaneQuickMesh(const CurvedPlaneQuickMesh&) = default;

  void GenerateVertices();
  void CreateTriangles();
  /// Appends the vertex at (x, y, z), then moves vertex i onto the fillet with its normal.
  void SetVertex(std::int32_t i, float x, float y, float z);
  /// Appends (v00, v01, v10) and (v10, v01, v11).
  static void SetQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10,
                      std::int32_t v01, std::int32_t v11);

  float xSize = 1.0f;
  float ySize = 1.0f;
  float zSize = 1.0f;
  float roundness = 0.5f;
  std::int32_t extraVrtxNumber = 5;
  std::shared_ptr<plat::Mesh> mesh;
  std::vector<plat::Vector3> vertices;
  std::vector<plat::Vector3> normals;
  std::vector<plat::Vector2> uv;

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
  void AddRow(std::int32_t& i, float y, float z, float v);
};

}  // namespace NuvakLib::QuickMesh
