/*
 * Checks that meshes are joined into one submesh and that primitive meshes are cached by type in
 * the static MeshUtils::meshMap.
 */
#include "foundation/utilities/mesh_utils.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/testkit/engine_test.hpp"

namespace {

using namespace NuvakLib::Utils;
using plat::Vector3;

// The winding gives a normal of (0, 0, -1), as (0, 1, 0) x (1, 0, 0) shows. Without normals, the
// mesh covers the case where a combined part lacks them.
std::shared_ptr<plat::Mesh> Triangle(Vector3 offset, bool withNormals) {
  auto mesh = std::make_shared<plat::Mesh>();
  const std::vector<Vector3> v = {offset, offset + Vector3(0, 1, 0), offset + Vector3(1, 0, 0)};
  mesh->setVertices(v);
  mesh->setTriangles(std::vector<int>{0, 1, 2});
  if (withNormals) mesh->recalculateNormals();
  return mesh;
}

class MeshUtilsTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The map outlives a test; a cube cached earlier would create no object, and the count of two
    // filters would fail.
    MeshUtils::meshMap.clear();
  }
};

TEST_F(MeshUtilsTest, CombineOffsetsTheIndices) {
  const std::shared_ptr<plat::Mesh> combined =
      MeshUtils::CombineMeshes({Triangle({0, 0, 0}, true), Triangle({5, 0, 0}, false)});
  EXPECT_EQ(combined->vertexCount(), 6);
  EXPECT_EQ(combined->subMeshCount(), 1);
  // The second triangle's 0, 1, 2 move up by the three vertices before it.
  EXPECT_EQ(combined->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(combined->vertices()[3], Vector3(5, 0, 0));
  EXPECT_EQ(combined->normals()[0], Vector3(0, 0, -1));
  // Zero normals fill in for the part without any, keeping one normal per vertex.
  EXPECT_EQ(combined->normals()[3], Vector3(0, 0, 0));
}

TEST_F(MeshUtilsTest, PrimitiveMeshesAreMadeOnce) {
  const auto cube = MeshUtils::GetPrimitiveMesh(plat::PrimitiveType::Cube);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(MeshUtils::GetPrimitiveMesh(plat::PrimitiveType::Cube), cube);
  EXPECT_NE(MeshUtils::GetPrimitiveMesh(plat::PrimitiveType::Sphere), cube);
  // Each first request leaves its primitive object in the scene.
  EXPECT_EQ(plat::findObjectsOfType<plat::MeshFilter>().size(), 2u);
}

}  // namespace
