/*
 * Flattens an object hierarchy into parallel lists with one entry per submesh. Construction leaves
 * the lists empty; UpdatePrefab and DrawGizmos compare the template's instance id with prefabId
 * and run UpdateCache on a mismatch. Edits that leave the id unchanged therefore need a direct
 * call to UpdateCache.
 */
#include "foundation/utilities/prefab_renderer.hpp"

#include <algorithm>

#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace NuvakLib::Utils {

PrefabRenderer::PrefabRenderer(const plat::GameObject& prefab) : prefab(prefab) {}

void PrefabRenderer::UpdatePrefab(const plat::GameObject& newPrefab) {
  prefab = newPrefab;
  if (newPrefab.instanceId() != prefabId) UpdateCache();
}

void PrefabRenderer::DrawGizmos(plat::Vector3, plat::Quaternion, plat::Vector3, plat::Color) {
  if (prefab && prefab->instanceId() != prefabId) UpdateCache();
}

void PrefabRenderer::UpdateCache() {
  meshes.clear();
  matrices.clear();
  materials.clear();
  subMeshIdx.clear();
  if (!prefab) {
    prefabId = 0;
    return;
  }
  prefabId = prefab->instanceId();
  const plat::Transform& root = prefab->transform();
  // Undoes the root's own position and rotation but not its scale, since the inverse is built with
  // scale one: a root scaled by 2 still yields entries of double size.
  const plat::Matrix4x4 toRoot =
      plat::Matrix4x4::trs(root.localPosition(), root.localRotation(), plat::Vector3::one()).inverse();
  for (const plat::MeshFilter* filter : prefab->getComponentsInChildren<plat::MeshFilter>()) {
    const auto* renderer = filter->getComponent<plat::MeshRenderer>();
    const std::shared_ptr<plat::Mesh>& mesh = filter->sharedMesh();
    if (renderer == nullptr || !mesh) continue;
    const plat::Matrix4x4 placement = toRoot * filter->transform().localToWorldMatrix();
    const auto& shared = renderer->sharedMaterials();
    for (int j = 0; j < mesh->subMeshCount(); ++j) {
      meshes.push_back(mesh);
      matrices.push_back(placement);
      // With two materials and four submeshes the picks are 0, 1, 1, 1. An empty list adds null,
      // which keeps the four lists equally long.
      materials.push_back(
          shared.empty()
              ? nullptr
              : shared[static_cast<std::size_t>(std::min<int>(j, static_cast<int>(shared.size()) - 1))]);
      subMeshIdx.push_back(j);
    }
  }
}

}  // namespace NuvakLib::Utils
