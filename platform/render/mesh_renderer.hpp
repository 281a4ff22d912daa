#pragma once
// Draws the mesh of its object's MeshFilter, submesh i with material i (the last
// material for submeshes beyond the list).

#include "platform/render/renderer.hpp"

namespace plat {

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;
};

}  // namespace plat
