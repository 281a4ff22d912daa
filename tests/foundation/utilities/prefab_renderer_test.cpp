/*
 * Checks how a template object is flattened into parallel lists of meshes, materials, submesh
 * indices and matrices, where one index describes one draw. Construction leaves the lists empty;
 * drawing or UpdatePrefab fills them. A later update replaces the entries and records the new
 * template's id.
 */
#include "foundation/utilities/prefab_renderer.hpp"

#include <gtest/gtest.h>

#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace {

using NuvakLib::Utils::PrefabRenderer;
using plat::Vector3;

class PrefabRendererTest : public plat::testkit::EngineTest {
 protected:
  std::shared_ptr<plat::Material> first = std::make_shared<plat::Material>();
  std::shared_ptr<plat::Material> second = std::make_shared<plat::Material>();

  // Both children share one mesh, but only Body has a renderer, so NoRenderer must add no entries.
  // Body sits at (0, 1, 0) under a root at (10, 0, 0), which tells root-relative matrices from
  // world ones.
  plat::GameObject& Template(int subMeshes) {
    auto mesh = std::make_shared<plat::Mesh>();
    mesh->setSubMeshCount(subMeshes);
    return plat::testkit::SceneBuilder("Prefab")
        .at({10, 0, 0})
        .child("Body")
        .at({0, 1, 0})
        .add<plat::MeshFilter>([mesh](plat::MeshFilter& f) { f.setSharedMesh(mesh); })
        .add<plat::MeshRenderer>([this](plat::MeshRenderer& r) {
          r.setSharedMaterials({first, second});
        })
        .up()
        .child("NoRenderer")
        .add<plat::MeshFilter>([mesh](plat::MeshFilter& f) { f.setSharedMesh(mesh); })
        .build();
  }
};

TEST_F(PrefabRendererTest, OneEntryPerSubmeshWithTheLastMaterialRepeated) {
  plat::GameObject& prefab = Template(3);
  PrefabRenderer renderer(prefab);
  EXPECT_TRUE(renderer.meshes.empty());
  renderer.DrawGizmos({}, plat::Quaternion::identity(), Vector3::one(), plat::Color());  // builds the cache
  EXPECT_EQ(renderer.meshes.size(), 3u);
  renderer.UpdatePrefab(prefab);
  // Updating with the same template after drawing leaves three entries, not six.
  ASSERT_EQ(renderer.meshes.size(), 3u);
  EXPECT_EQ(renderer.materials, (std::vector<std::shared_ptr<plat::Material>>{first, second, second}));
  EXPECT_EQ(renderer.subMeshIdx, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(renderer.prefabId, prefab.instanceId());
  // Placed relative to the template's root, not the world.
  EXPECT_EQ(renderer.matrices[0].multiplyPoint({0, 0, 0}), Vector3(0, 1, 0));

  plat::GameObject& other = Template(1);
  renderer.UpdatePrefab(other);
  // All four lists must shrink together, since a leftover entry in one would break the pairing by
  // index.
  EXPECT_EQ(renderer.meshes.size(), 1u);
  EXPECT_EQ(renderer.matrices.size(), 1u);
  EXPECT_EQ(renderer.materials.size(), 1u);
  EXPECT_EQ(renderer.subMeshIdx.size(), 1u);
  EXPECT_EQ(renderer.prefabId, other.instanceId());
}

}  // namespace
