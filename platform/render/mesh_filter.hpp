#pragma once
// Gives its object's renderer the mesh to draw.

#include <memory>

#include "platform/core/component.hpp"
#include "platform/render/mesh.hpp"

namespace plat {

class MeshFilter final : public Component {
 public:
  MeshFilter() = default;
  /// A clone shares the original's mesh.
  MeshFilter(const MeshFilter&) = default;

  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

  template <class V>
  void fields(V& v) {
    v("sharedMesh", sharedMesh_);
  }

 private:
  std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace plat
