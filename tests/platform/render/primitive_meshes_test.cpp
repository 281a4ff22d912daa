/*
 * Checks the built-in shapes against a table of half sizes and volumes worked out from formulas.
 * Two tests run over the whole table, one for complete arrays and bounds, the other for winding
 * and enclosed volume. The rest cover the grid and facing of the flat shapes, and the difference
 * between shared() and create(). Meshes from shared() are the same object on each request, so the
 * tests change only those from create().
 */
#include "platform/render/primitive_meshes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

constexpr float kPi = 3.14159265f;

// Expected values for one shape. The extents are half sizes, as the mesh bounds store them, and
// the name must equal the name of the created mesh.
struct Shape {
  PrimitiveType type;
  const char* name;
  Vector3 extents;
  float volume;  // 0 for the open shapes
};

// Volumes come from radius 0.5. The capsule is a cylinder of height 1 plus a full sphere, about
// 0.785 + 0.524 = 1.309, and its half height is 0.5 + 0.5 = 1. The plain cylinder is 2 high, which
// gives about 1.571.
const Shape kShapes[] = {
    {PrimitiveType::Sphere, "Sphere", {0.5f, 0.5f, 0.5f}, 4.0f / 3.0f * kPi * 0.125f},
    {PrimitiveType::Capsule, "Capsule", {0.5f, 1, 0.5f}, kPi * 0.25f + 4.0f / 3.0f * kPi * 0.125f},
    {PrimitiveType::Cylinder, "Cylinder", {0.5f, 1, 0.5f}, kPi * 0.25f * 2.0f},
    {PrimitiveType::Cube, "Cube", {0.5f, 0.5f, 0.5f}, 1.0f},
    {PrimitiveType::Plane, "Plane", {5, 0, 5}, 0.0f},
    {PrimitiveType::Quad, "Quad", {0.5f, 0.5f, 0}, 0.0f},
};

// The index is not checked here, so it must lie within the vertex array.
Vector3 vertex(const Mesh& mesh, int index) { return mesh.vertices()[static_cast<std::size_t>(index)]; }

TEST(PrimitiveMeshes, CompleteArraysAndExpectedBounds) {
  for (const Shape& shape : kShapes) {
    const std::shared_ptr<Mesh> mesh = PrimitiveMeshes::create(shape.type);
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(mesh->name(), shape.name);
    EXPECT_GT(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
    const std::vector<int> triangles = mesh->triangles();
    EXPECT_EQ(triangles.size() % 3, 0u);
    for (const int index : triangles) ASSERT_TRUE(index >= 0 && index < mesh->vertexCount());
    for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
    // The outward test below also depends on the closed shapes being centred on the origin.
    EXPECT_TRUE(near(mesh->bounds().center, Vector3::zero(), 1e-5f));
    EXPECT_TRUE(near(mesh->bounds().extents, shape.extents, 1e-5f));
  }
}

TEST(PrimitiveMeshes, FrontFacesPointOutwardAndCloseTheVolume) {
  for (const Shape& shape : kShapes) {
    const std::shared_ptr<Mesh> mesh = PrimitiveMeshes::create(shape.type);
    SCOPED_TRACE(shape.name);
    const std::vector<int> t = mesh->triangles();
    float volume = 0.0f;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      const Vector3 a = vertex(*mesh, t[i]), b = vertex(*mesh, t[i + 1]), c = vertex(*mesh, t[i + 2]);
      // With this order of edges the cross product points out of the side from which the corners
      // run clockwise.
      const Vector3 face = Vector3::cross(b - a, c - a);
      // The clockwise front agrees with the stored normals...
      const Vector3 stored = mesh->normals()[static_cast<std::size_t>(t[i])];
      ASSERT_GT(Vector3::dot(face, stored), 0.0f) << "triangle " << i / 3;
      // ...and, on the closed convex shapes, faces away from the centre.
      if (shape.volume > 0.0f) {
        // The sum of the corners is three times the middle of the triangle, seen from the origin.
        // On a convex shape around the origin an outward face points the same way, so the product
        // is positive.
        ASSERT_GT(Vector3::dot(face, a + b + c), 0.0f) << "triangle " << i / 3;
      }
      // This is the signed volume of the tetrahedron between the origin and the triangle. In a
      // unit cube made of 12 triangles each one adds 1/12, which totals 1.
      volume += Vector3::dot(a, Vector3::cross(b, c)) / 6.0f;
    }
    // Signed volume by the divergence theorem: positive and near the analytic one
    // only when every face is there and wound outward.
    if (shape.volume > 0.0f) {
      // Flat facets only approximate a curved surface, hence the margin of 3 percent: for the
      // cube, 0.97 to 1.03 passes.
      EXPECT_NEAR(volume, shape.volume, shape.volume * 0.03f);
    }
  }
}

TEST(PrimitiveMeshes, FlatShapesFaceTheirSide) {
  const std::shared_ptr<Mesh> plane = PrimitiveMeshes::create(PrimitiveType::Plane);
  const std::shared_ptr<Mesh> quad = PrimitiveMeshes::create(PrimitiveType::Quad);
  // The numbers fit a grid of 11 by 11 points: 10 by 10 cells with two triangles of three indices
  // each make 600.
  EXPECT_EQ(plane->vertexCount(), 121);
  EXPECT_EQ(plane->triangles().size(), 600u);
  EXPECT_EQ(quad->vertexCount(), 4);
  EXPECT_EQ(quad->triangles().size(), 6u);
  // Recalculating replaces the stored normals, so the checks below test the winding of the
  // triangles.
  plane->recalculateNormals();
  quad->recalculateNormals();
  for (const Vector3& n : plane->normals()) EXPECT_TRUE(near(n, Vector3::up()));
  for (const Vector3& n : quad->normals()) EXPECT_TRUE(near(n, Vector3::back()));
}

TEST(PrimitiveMeshes, SharedMeshesAreMadeOncePerShape) {
  const std::shared_ptr<Mesh> cube = PrimitiveMeshes::shared(PrimitiveType::Cube);
  EXPECT_EQ(PrimitiveMeshes::shared(PrimitiveType::Cube), cube);
  EXPECT_NE(PrimitiveMeshes::shared(PrimitiveType::Sphere), cube);
  EXPECT_NE(PrimitiveMeshes::create(PrimitiveType::Cube), cube);
}

TEST(PrimitiveMeshes, SharedByTheNamesAuthoredDataUses) {
  const std::pair<const char*, PrimitiveType> names[] = {
      {"sphere", PrimitiveType::Sphere},     {"capsule", PrimitiveType::Capsule},
      {"cylinder", PrimitiveType::Cylinder}, {"cube", PrimitiveType::Cube},
      {"plane", PrimitiveType::Plane},       {"quad", PrimitiveType::Quad}};
  for (const auto& [name, type] : names)
    EXPECT_EQ(PrimitiveMeshes::shared(name), PrimitiveMeshes::shared(type)) << name;
  // Names must match exactly, including lower case; others give a null pointer.
  for (const char* unknown : {"Cube", "cone", ""})
    EXPECT_EQ(PrimitiveMeshes::shared(unknown), nullptr) << unknown;
}

}  // namespace
}  // namespace plat
