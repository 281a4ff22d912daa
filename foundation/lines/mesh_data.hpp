#pragma once
// The buffers a pipe generator fills and the line component hands to its mesh:
// vertices, normals and UVs of equal length, and three indices per triangle.
#include <cstdint>
#include <vector>

#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::LineRenderer3D {

class MeshData {
 public:
  std::vector<plat::Vector3> vertices;
  std::vector<plat::Vector3> normals;
  std::vector<plat::Vector2> uvs;
  std::vector<std::int32_t> triangles;
};

}  // namespace Nuvak::LineRenderer3D
