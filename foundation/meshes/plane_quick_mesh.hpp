#pragma once
// Authoring aid: a flat grid of gridNumberX x gridNumberZ cells in the x-z plane,
// centred on the object and facing up. Assign `mesh`, then call GenerateVertices
// and CreateTriangles in that order. Each GenerateVertices starts the lists afresh.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/script.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/mesh.hpp"

namespace NuvakLib::QuickMesh {

class PlaneQuickMesh : public plat::Script {
 public:
  PlaneQuickMesh() = default;
  PlaneQuickMesh(const PlaneQuickMesh&) = default;

  void GenerateVertices();
  void CreateTriangles();
  /// Appends the vertex with the plane's normal; i is its index.
  void SetVertex(std::int32_t i, float x, float y, float z);
  /// Appends (v00, v01, v10) and (v10, v01, v11).
  static void SetQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10,
                      std::int32_t v01, std::int32_t v11);

  float xSize = 1.0f;
  float zSize = 1.0f;
  std::int32_t gridNumberX = 1;
  std::int32_t gridNumberZ = 1;
  std::shared_ptr<plat::Mesh> mesh;
  std::vector<plat::Vector3> vertices;
  std::vector<plat::Vector3> normals;
  std::vector<plat::Vector2> uv;

  template <class V>
  void fields(V& v) {
    v("xSize", xSize);
    v("zSize", zSize);
    v("gridNumberX", gridNumberX);
    v("gridNumberZ", gridNumberZ);
    v("mesh", mesh);
  }
};

}  // namespace NuvakLib::QuickMesh
