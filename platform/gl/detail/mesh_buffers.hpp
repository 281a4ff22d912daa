#pragma once
// The GPU copies of meshes: one vertex array per mesh (positions and UVs, all
// submeshes' indices in one buffer), made on first use, refreshed when the
// mesh's version changes, and freed once the mesh itself is gone.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/mesh.hpp"

namespace plat::detail {

class MeshBuffers {
 public:
  struct Range {
    int first = 0;
    int count = 0;
  };
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t version = 0;
    unsigned vertexArray = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    /// One index range per submesh.
    std::vector<Range> subMeshes;
  };

  MeshBuffers() = default;
  ~MeshBuffers();
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;

  /// The buffers of the mesh as it is now (its vertex array is left bound).
  const Entry& get(const std::shared_ptr<const Mesh>& mesh);
  /// Frees the buffers of meshes that no longer exist.
  void collect();

 private:
  static void upload(const Mesh& mesh, Entry& entry);
  static void release(Entry& entry);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace plat::detail
