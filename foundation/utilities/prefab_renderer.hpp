#pragma once
// The meshes of an object template with their placements relative to its root,
// materials and submesh indices, cached so that each draw only multiplies one
// matrix per entry. Entry i of the four lists describes one submesh.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/color.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace NuvakLib::Utils {

class PrefabRenderer {
 public:
  /// Empty lists; the cache is built later.
  explicit PrefabRenderer(const plat::GameObject& prefab);

  /// Stores the template and rebuilds the cache when its instance id differs from prefabId.
  void UpdatePrefab(const plat::GameObject& prefab);
  /// For each mesh filter of the template and its active descendants whose object has a
  /// mesh renderer and whose mesh is set: one entry per submesh, placed relative to the
  /// template root's own pose, with the renderer's material for that submesh (the last
  /// one for submeshes beyond the list).
  void UpdateCache();
  /// Rebuilds the cache when the template's instance id differs from prefabId; the gizmo
  /// meshes themselves belong to the scene editor, which this build does not have.
  void DrawGizmos(plat::Vector3 pos, plat::Quaternion rot, plat::Vector3 scale, plat::Color color);

  plat::Ref<plat::GameObject> prefab;
  std::vector<std::shared_ptr<plat::Mesh>> meshes;
  std::vector<plat::Matrix4x4> matrices;
  std::vector<std::shared_ptr<plat::Material>> materials;
  std::vector<std::int32_t> subMeshIdx;
  std::int32_t prefabId = 0;
};

}  // namespace NuvakLib::Utils
