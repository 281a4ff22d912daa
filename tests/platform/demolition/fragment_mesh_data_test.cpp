/*
 * Builds a render mesh from a convex solid with buildFragmentMeshData and holds it against that
 * solid. The signed volume of the two triangle lists together must equal the solid's own, which
 * catches missing or flipped triangles in one number, and a walk over the triangles then checks
 * normals and areas. One solid is a box with a known cut, the others are Voronoi cells.
 */
#include "platform/demolition/fragment_mesh_data.hpp"

#include <gtest/gtest.h>

#include "platform/demolition/voronoi_fracture.hpp"

namespace plat {
namespace {

using detail::Vec3d;

// Volume enclosed by a triangle list (positive when every front faces out).
double enclosedVolume(const FragmentMeshData& m) {
  double total = 0;
  for (const auto* list : {&m.outerTriangles, &m.innerTriangles}) {
    for (std::size_t t = 0; t < list->size(); t += 3) {
      const Vector3 a = m.vertices[(*list)[t]], b = m.vertices[(*list)[t + 1]],
                    c = m.vertices[(*list)[t + 2]];
      // The triangle and the origin span a tetrahedron of signed volume a · (b × c) / 6. Over a
      // closed surface the sum does not depend on where the origin lies, so recentred meshes can
      // be measured too.
      total += Vector3::dot(a, Vector3::cross(b, c)) / 6.0;
    }
  }
  return total;
}

TEST(FragmentMeshData, TrianglesFaceOutwardAndCarryFaceNormals) {
  ConvexPolyhedron solid = ConvexPolyhedron::box({0, 0, 0}, {2, 1, 1}, FaceKind::Outer);
  // The plane is x + y = 2. It runs from (2, 0) to (1, 1) and takes a prism of volume 0.5 off the
  // box, leaving 1.5.
  solid = solid.clipped({detail::normalized({1, 1, 0}), 2 / std::sqrt(2.0)}, FaceKind::Cut, 1e-9);
  const Vec3d origin = solid.centroid();
  const FragmentMeshData m = buildFragmentMeshData(solid, origin);

  ASSERT_EQ(m.vertices.size(), m.normals.size());
  // The cut face is one quad: two triangles.
  EXPECT_EQ(m.innerTriangles.size(), 2u * 3u);
  EXPECT_NEAR(enclosedVolume(m), solid.volume(), 1e-5);
  for (const auto* list : {&m.outerTriangles, &m.innerTriangles}) {
    for (std::size_t t = 0; t < list->size(); t += 3) {
      const Vector3 a = m.vertices[(*list)[t]], b = m.vertices[(*list)[t + 1]],
                    c = m.vertices[(*list)[t + 2]];
      const Vector3 n = Vector3::cross(b - a, c - a).normalized();
      EXPECT_GT(Vector3::dot(n, m.normals[(*list)[t]]), 0.9999f);
      // Centred on the origin given: the solid's centroid is behind every face.
      EXPECT_GT(Vector3::dot(n, (a + b + c) / 3.0f), 0.0f);
    }
  }
  const Vector3 cutNormal = m.normals[m.innerTriangles[0]];
  EXPECT_NEAR(cutNormal.x, std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(cutNormal.y, std::sqrt(0.5f), 1e-6f);
}

TEST(FragmentMeshData, VoronoiCellsGiveClosedMeshesWithoutSlivers) {
  const ConvexPolyhedron piece = ConvexPolyhedron::box({0, 0, 0}, {2, 3, 0.3}, FaceKind::Outer);
  for (const ConvexPolyhedron& cell : voronoiCells(piece, 40, 11)) {
    const FragmentMeshData m = buildFragmentMeshData(cell, cell.centroid());
    // The tolerance scales with the cell because cells differ in size and mesh vertices are single
    // precision.
    EXPECT_NEAR(enclosedVolume(m), cell.volume(), cell.volume() * 1e-4);
    EXPECT_FALSE(m.innerTriangles.empty());
    for (const auto* list : {&m.outerTriangles, &m.innerTriangles}) {
      for (std::size_t t = 0; t < list->size(); t += 3) {
        const Vector3 a = m.vertices[(*list)[t]], b = m.vertices[(*list)[t + 1]],
                      c = m.vertices[(*list)[t + 2]];
        // The cross product's length is twice the triangle's area, so a sliver with nearly
        // collinear corners fails here.
        EXPECT_GT(Vector3::cross(b - a, c - a).magnitude(), 1e-9f);
      }
    }
  }
}

}  // namespace
}  // namespace plat
