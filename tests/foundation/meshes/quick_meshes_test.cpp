/*
 * Generates procedural meshes and checks their vertex layout, index counts, normals and winding.
 * Each test makes a component, gives it a mesh, then calls GenerateVertices before CreateTriangles
 * and reads the result back from the mesh. A shared check compares the winding of the triangles
 * with the stored normals, since a flipped triangle would keep every count correct.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/meshes/curved_plane_quick_mesh.hpp"
#include "foundation/meshes/plane_quick_mesh.hpp"
#include "foundation/meshes/rounded_cube_quick_mesh.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace {

using namespace NuvakLib::QuickMesh;
using plat::Vector3;

class QuickMeshTest : public plat::testkit::EngineTest {
 protected:
  template <class T>
  T& Make() {
    // The template keyword is needed because the expression before getComponent depends on T.
    T& component = *plat::testkit::SceneBuilder("Quick").add<T>().build().template getComponent<T>();
    // A component without a mesh only logs and generates nothing, so each one gets a mesh of its
    // own.
    component.mesh = std::make_shared<plat::Mesh>();
    return component;
  }

  // Every triangle with area faces the side its vertex normals point to.
  static void ExpectFacingNormals(const plat::Mesh& mesh) {
    const std::vector<int> t = mesh.triangles();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    int faced = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      // The cross product points to the side the winding faces, and its length is twice the
      // triangle's area.
      const Vector3 g = Vector3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      // A collapsed triangle has no facing, so its dot product would be meaningless.
      if (g.magnitude() < 1e-9f) continue;
      const Vector3 average = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
      EXPECT_GT(Vector3::dot(g, average), 0.0f) << "triangle " << i / 3;
      ++faced;
    }
    // Guards against passing with no triangle checked at all, as with an empty mesh.
    EXPECT_GT(faced, 0);
  }
};

TEST_F(QuickMeshTest, PlaneDefaults) {
  auto& plane = Make<PlaneQuickMesh>();
  plane.GenerateVertices();
  plane.CreateTriangles();
  const std::vector<Vector3> expected = {
      {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}};
  ASSERT_EQ(plane.mesh->vertices().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(plane.mesh->vertices()[i], expected[i]);
  // Vertices run along x first, then z. Winding 0, 2, 1 crosses +z with +x, which gives +y, so the
  // plane faces up.
  EXPECT_EQ(plane.mesh->triangles(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
  EXPECT_EQ(plane.mesh->uv()[3], plat::Vector2(1, 1));
  ExpectFacingNormals(*plane.mesh);
}

TEST_F(QuickMeshTest, PlaneGridAndRegeneration) {
  auto& plane = Make<PlaneQuickMesh>();
  plane.xSize = 4.0f;
  plane.zSize = 2.0f;
  plane.gridNumberX = 4;
  plane.gridNumberZ = 2;
  plane.GenerateVertices();
  plane.GenerateVertices();  // a second run starts afresh
  plane.CreateTriangles();
  // 4 by 2 cells need 5 by 3 vertices; without the fresh start there would be 30.
  EXPECT_EQ(plane.mesh->vertexCount(), 15);
  EXPECT_EQ(plane.mesh->triangles().size(), 8u * 6u);
  EXPECT_EQ(plane.mesh->vertices()[14], Vector3(2, 0, 1));
  // Index 6 is row 1, column 1: one unit in from x = -2 and from z = -1.
  EXPECT_EQ(plane.mesh->vertices()[6], Vector3(-1, 0, 0));
  ExpectFacingNormals(*plane.mesh);
}

TEST_F(QuickMeshTest, CurvedPlaneDefaults) {
  auto& backdrop = Make<CurvedPlaneQuickMesh>();
  backdrop.GenerateVertices();
  backdrop.CreateTriangles();
  // Fifteen rows of two vertices follow the profile from the floor's front edge to the top of the
  // wall, leaving 14 quads between them.
  ASSERT_EQ(backdrop.mesh->vertexCount(), 30);
  EXPECT_EQ(backdrop.mesh->triangles().size(), 14u * 6u);
  const auto& v = backdrop.mesh->vertices();
  EXPECT_EQ(v[0], Vector3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(v[28], Vector3(-0.5f, 0.5f, 0.5f));
  EXPECT_EQ(v[29], Vector3(0.5f, 0.5f, 0.5f));
  // The fillet rows lie on the quarter circle of radius 0.5 about (y, z) = (0, 0) after centring.
  for (int i = 2; i < 28; ++i) {
    if (v[i].z < 0.0f - 1e-6f) continue;  // the flat part of the floor
    EXPECT_NEAR(std::hypot(v[i].y, v[i].z), 0.5f, 1e-5f) << i;
  }
  EXPECT_EQ(backdrop.mesh->normals()[0], Vector3(0, 1, 0));
  EXPECT_EQ(backdrop.mesh->normals()[29], Vector3(0, 0, -1));
  EXPECT_FLOAT_EQ(backdrop.mesh->uv()[29].y, 1.0f);
  EXPECT_FLOAT_EQ(backdrop.mesh->uv()[1].x, 1.0f);
  ExpectFacingNormals(*backdrop.mesh);
}

TEST_F(QuickMeshTest, RoundedCubeDefaults) {
  auto& cube = Make<RoundedCubeQuickMesh>();
  cube.GenerateVertices();
  cube.CreateTriangles();
  ASSERT_EQ(cube.mesh->vertexCount(), 488);
  const int c = 4;
  // Each edge has 2c + 1 = 9 quads. The sides give 9 rings of 36, and the two caps 81 each, 486 in
  // all. A closed quad surface has two more vertices than quads, which matches the 488 above.
  const std::size_t quads = static_cast<std::size_t>(9 * (8 * c + 4) + 2 * (2 * c + 1) * (2 * c + 1));
  EXPECT_EQ(cube.mesh->triangles().size(), 6 * quads);
  // Every vertex lies at the roundness from the box shrunk by the roundness.
  for (const Vector3& p : cube.mesh->vertices()) {
    // Clamping to 0.4 finds the nearest point of the inner box, so one distance check covers
    // faces, edges and corners alike.
    const Vector3 inner(std::clamp(p.x, -0.4f, 0.4f), std::clamp(p.y, -0.4f, 0.4f),
                        std::clamp(p.z, -0.4f, 0.4f));
    EXPECT_NEAR((p - inner).magnitude(), 0.1f, 1e-5f);
  }
  for (const Vector3& n : cube.mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
  // Every vertex is used, and every triangle faces its outward normals.
  std::vector<int> used(488, 0);
  for (int i : cube.mesh->triangles()) used[i]++;
  EXPECT_EQ(std::count(used.begin(), used.end(), 0), 0);
  ExpectFacingNormals(*cube.mesh);
}

TEST_F(QuickMeshTest, NoMeshIsLogged) {
  auto& plane =
      *plat::testkit::SceneBuilder("Bare").add<PlaneQuickMesh>().build().getComponent<PlaneQuickMesh>();
  plane.GenerateVertices();
  plane.CreateTriangles();
  EXPECT_TRUE(plane.vertices.empty());
  // Each of the two calls reports the missing mesh once.
  EXPECT_EQ(log().count("no mesh assigned"), 2);
}

}  // namespace
