#pragma once
// A script component that keeps a tube mesh along a polyline given in its
// object's local space: UpdateMesh derives the path's frames, has the chosen
// generator fill the buffers, copies them into the mesh of the object's mesh
// filter (created by the first build, then refilled) and optionally keeps
// colliders along the path. Callers replace pathData.positions and change
// pipeMeshSettings freely between builds.
//
// A clone starts without a mesh or buffers of its own; its first build makes them.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/lines/capsule_collider_generator.hpp"
#include "foundation/lines/mesh_data.hpp"
#include "foundation/lines/path_data.hpp"
#include "foundation/lines/pipe_mesh_generator.hpp"
#include "foundation/lines/pipe_mesh_generator_flat.hpp"
#include "foundation/lines/pipe_mesh_settings.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"

namespace Nuvak::LineRenderer3D {

class LineRenderer3D : public plat::Script {
 public:
  enum class PipeType : std::int32_t { Smooth = 0, Flat = 1 };
  enum class CapType : std::int32_t { Smooth = 0, Flat = 1 };
  enum class ColliderType : std::int32_t { None = 0, CapsuleCollider = 1, MeshCollider = 2 };

  LineRenderer3D() = default;
  LineRenderer3D(const LineRenderer3D& other);

  /// Rebuilds the whole mesh. Fewer than two points, or settings that describe no tube
  /// (vertexPerLoop below 2, negative nCornerLoops; logged), change nothing.
  void UpdateMesh();

  plat::Ref<plat::MeshFilter> meshFilter;
  std::shared_ptr<plat::Mesh> mesh;
  MeshData meshData;
  PipeMeshGenerator smoothPipeGenerator;
  PipeMeshGeneratorFlat flatPipeGenerator;
  PathData pathData;
  PipeMeshSettings pipeMeshSettings;
  PipeType pipeType = PipeType::Flat;
  CapType capType = CapType::Flat;
  ColliderType colliderType = ColliderType::None;
  bool generateOnAwake = true;
  bool markDynamic = false;
  CapsuleColliderGenerator capsuleColliderGenerator;

  template <class V>
  void fields(V& v) {
    v("meshFilter", meshFilter);
    v("pathData", pathData);
    v("pipeMeshSettings", pipeMeshSettings);
    v("pipeType", pipeType);
    v("capType", capType);
    v("colliderType", colliderType);
    v("generateOnAwake", generateOnAwake);
    v("markDynamic", markDynamic);
    v("capsuleColliderGenerator", capsuleColliderGenerator);
  }

 protected:
  void awake() override;

 private:
  bool Generate();
  void UpdateColliders();
};

std::span<const std::string_view> fieldEnumNames(LineRenderer3D::PipeType);
std::span<const std::string_view> fieldEnumNames(LineRenderer3D::CapType);
std::span<const std::string_view> fieldEnumNames(LineRenderer3D::ColliderType);

}  // namespace Nuvak::LineRenderer3D
