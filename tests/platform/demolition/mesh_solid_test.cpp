/*
 * Feeds triangle meshes to makeMeshSolid and checks which of three outcomes it picks: the convex
 * mesh taken as it is, the hull of a non-convex one, or an empty solid marked Degenerate. The
 * input meshes come from boxes run through buildFragmentMeshData, joined by shifting indices where
 * two are needed. Known volumes tell the outcomes apart.
 */
#include "platform/demolition/mesh_solid.hpp"

#include <gtest/gtest.h>

#include "platform/demolition/fragment_mesh_data.hpp"

namespace plat {
namespace {

using detail::Vec3d;

struct TriangleMesh {
  std::vector<Vec3d> vertices;
  std::vector<int> triangles;

  void append(const FragmentMeshData& m, Vec3d offset) {
    // The base has to be read before the new vertices go in, since the indices of the added mesh
    // count from its own first vertex.
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : m.vertices) vertices.push_back(Vec3d{v.x, v.y, v.z} + offset);
    for (int i : m.outerTriangles) triangles.push_back(base + i);
  }
};

TriangleMesh boxMesh(Vec3d min, Vec3d max) {
  TriangleMesh mesh;
  mesh.append(buildFragmentMeshData(ConvexPolyhedron::box(min, max, FaceKind::Outer), {}), {});
  return mesh;
}

TEST(MeshSolid, ConvexMeshIsTakenAsItIs) {
  const TriangleMesh box = boxMesh({-1, -0.5, 0}, {1, 0.5, 0.25});
  const MeshSolid solid = makeMeshSolid(box.vertices, box.triangles);
  EXPECT_EQ(solid.kind, MeshSolidKind::Convex);
  EXPECT_NEAR(solid.solid.volume(), 2 * 1 * 0.25, 1e-9);
  EXPECT_TRUE(solid.solid.isClosed());
  // Two triangles per side go in and six faces come out, so coplanar triangles are merged.
  EXPECT_EQ(solid.solid.faces().size(), 6u);
}

TEST(MeshSolid, NonConvexMeshBecomesItsHull) {
  // An L of two unit boxes; its hull adds the triangular prism between the arms.
  TriangleMesh l = boxMesh({0, 0, 0}, {2, 1, 1});
  const TriangleMesh arm = boxMesh({0, 1, 0}, {1, 2, 1});
  const int base = static_cast<int>(l.vertices.size());
  l.vertices.insert(l.vertices.end(), arm.vertices.begin(), arm.vertices.end());
  // The arm's indices move past the vertices already in l, otherwise they would point back into
  // the first box.
  for (int i : arm.triangles) l.triangles.push_back(base + i);

  const MeshSolid solid = makeMeshSolid(l.vertices, l.triangles);
  EXPECT_EQ(solid.kind, MeshSolidKind::Hull);
  // The boxes hold 2 + 1 = 3. The prism fills the corner (1, 1), (2, 1), (1, 2), with area 0.5 and
  // depth 1.
  EXPECT_NEAR(solid.solid.volume(), 3.0 + 0.5, 1e-9);
  EXPECT_TRUE(solid.solid.isClosed());
  EXPECT_TRUE(solid.solid.isConvex(1e-9));
}

TEST(MeshSolid, MeshesWithoutVolumeGiveAnEmptySolid) {
  const TriangleMesh box = boxMesh({0, 0, 0}, {1, 1, 1});
  struct Case {
    const char* name;
    std::vector<Vec3d> vertices;
    std::vector<int> triangles;
  };
  // Bad indices and incomplete triangles must end the same way as geometry without volume: an
  // empty solid, so a caller has one kind to check.
  const Case cases[] = {
      {"no vertices", {}, {}},
      {"no triangles", box.vertices, {}},
      {"flat quad", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3}},
      {"index out of range", box.vertices, {0, 1, 99}},
      {"negative index", box.vertices, {0, -1, 2}},
      {"triangle list cut short", box.vertices, {0, 1}},
      {"all points equal", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 1, 2, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshSolid solid = makeMeshSolid(c.vertices, c.triangles);
    EXPECT_EQ(solid.kind, MeshSolidKind::Degenerate);
    EXPECT_TRUE(solid.solid.empty());
  }
}

}  // namespace
}  // namespace plat
