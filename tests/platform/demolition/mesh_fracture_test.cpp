/*
 * Runs fractureMesh from a triangle mesh, a placing matrix and fracture settings to a list of
 * fragments, and checks what comes back. A fragment holds its cell in the placed space and a mesh
 * relative to its position, so position + vertex is compared with the placed source. The source
 * kind tells whether the mesh itself was cut, its hull, or nothing because it has no volume.
 */
#include "platform/demolition/mesh_fracture.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

struct BoxMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// A unit cube mesh centred on the origin, as a primitive would be.
BoxMesh unitCube() {
  const FragmentMeshData m =
      buildFragmentMeshData(ConvexPolyhedron::box({-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}, FaceKind::Outer), {});
  // Every face of the box is Outer, so outerTriangles alone holds the whole surface.
  return {m.vertices, m.outerTriangles};
}

TEST(MeshFracture, FragmentsFillTheTransformedMesh) {
  const BoxMesh cube = unitCube();
  const Matrix4x4 place = Matrix4x4::trs({3, 1, -2}, Quaternion::euler(0, 30, 10), {2, 1.5f, 0.3f});
  const FractureResult r = fractureMesh(cube.vertices, cube.triangles, place, {FragType::Voronoi, 30, 5, {}});
  EXPECT_EQ(r.source, MeshSolidKind::Convex);
  ASSERT_EQ(r.fragments.size(), 30u);
  double volume = 0;
  const Matrix4x4 toLocal = place.inverse();
  for (const FragmentGeometry& f : r.fragments) {
    volume += f.cell.volume();
    EXPECT_TRUE(f.cell.isClosed());
    for (const Vector3& v : f.mesh.vertices) {
      // Going back through the inverse turns the rotated, stretched box into the unit cube again,
      // so one bound of 0.5 per axis is enough, with 1e-4 for rounding.
      const Vector3 local = toLocal.multiplyPoint3x4(f.position + v);
      EXPECT_LE(std::abs(local.x), 0.5f + 1e-4f);
      EXPECT_LE(std::abs(local.y), 0.5f + 1e-4f);
      EXPECT_LE(std::abs(local.z), 0.5f + 1e-4f);
    }
  }
  // Moving and turning keep the volume, so only the scale counts: 2 x 1.5 x 0.3 = 0.9. Overlapping
  // cells would give more, gaps less.
  EXPECT_NEAR(volume, 2 * 1.5 * 0.3, 1e-5);
}

// A fragment's own mesh read back as a solid (as the neighbour test does) is
// convex and is its cell, thin fan triangles and single precision included.
TEST(MeshFracture, FragmentMeshesReadBackAsTheirCells) {
  const BoxMesh cube = unitCube();
  const Vector3 sizes[] = {{2.3f, 1.5f, 0.3f}, {0.3f, 3, 2}, {0.3f, 1.5f, 2}};
  for (int seed : {1, 5, 9}) {
    for (const Vector3& size : sizes) {
      const Matrix4x4 place = Matrix4x4::trs({-1.15f, 0.75f, 2.15f}, Quaternion::identity(), size);
      for (const FragmentGeometry& f :
           fractureMesh(cube.vertices, cube.triangles, place, {FragType::Voronoi, 30, seed, {}}).fragments) {
        // Adding the position in single precision rounds each corner, which can leave the corners
        // of a face slightly off one plane. The kind must stay Convex in spite of that.
        std::vector<detail::Vec3d> points;
        for (const Vector3& v : f.mesh.vertices) {
          const Vector3 w = f.position + v;
          points.push_back({w.x, w.y, w.z});
        }
        // A fragment's surface is closed only when its outer and cut triangles are taken together.
        std::vector<int> triangles = f.mesh.outerTriangles;
        triangles.insert(triangles.end(), f.mesh.innerTriangles.begin(), f.mesh.innerTriangles.end());
        const MeshSolid solid = makeMeshSolid(points, triangles);
        ASSERT_EQ(solid.kind, MeshSolidKind::Convex) << "seed " << seed;
        EXPECT_NEAR(solid.solid.volume(), f.cell.volume(), f.cell.volume() * 1e-3);
      }
    }
  }
}

TEST(MeshFracture, KindsAndBadInput) {
  const BoxMesh cube = unitCube();
  const Matrix4x4 id = Matrix4x4::identity();
  // Bricks follow the 2 x 2 x 2 grid and give 8 fragments even though the amount is 0.
  EXPECT_EQ(
      fractureMesh(cube.vertices, cube.triangles, id, {FragType::Bricks, 0, 0, {2, 2, 2}}).fragments.size(),
      8u);

  // An amount of 0 gives no fragments, but the mesh is still classified, so the kind is Convex and
  // not Degenerate.
  const FractureResult none = fractureMesh(cube.vertices, cube.triangles, id, {FragType::Voronoi, 0, 5, {}});
  EXPECT_EQ(none.source, MeshSolidKind::Convex);
  EXPECT_TRUE(none.fragments.empty());

  const FractureResult empty = fractureMesh({}, {}, id, {FragType::Voronoi, 10, 5, {}});
  EXPECT_EQ(empty.source, MeshSolidKind::Degenerate);
  EXPECT_TRUE(empty.fragments.empty());

  // A y scale of 0 flattens the cube onto a plane and leaves no volume to cut.
  const FractureResult flat =
      fractureMesh(cube.vertices, cube.triangles, Matrix4x4::trs({}, Quaternion::identity(), {1, 0, 1}),
                   {FragType::Voronoi, 10, 5, {}});
  EXPECT_EQ(flat.source, MeshSolidKind::Degenerate);

  // A dent pushed into one face makes the mesh non-convex: its hull is cut instead.
  BoxMesh dented = cube;
  dented.vertices.push_back({0, 0, 0.2f});
  const int dent = static_cast<int>(dented.vertices.size()) - 1;
  // The new corner (0, 0, 0.2) lies inside the cube, so the hull is still the full cube while the
  // extra triangle breaks convexity.
  dented.triangles.insert(dented.triangles.end(), {0, 1, dent});
  const FractureResult hull =
      fractureMesh(dented.vertices, dented.triangles, id, {FragType::Voronoi, 10, 5, {}});
  EXPECT_EQ(hull.source, MeshSolidKind::Hull);
  EXPECT_EQ(hull.fragments.size(), 10u);
}

}  // namespace
}  // namespace plat
