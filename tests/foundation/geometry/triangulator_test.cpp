/*
 * Checks polygon triangulation, and the flat and extruded meshes built from it, by properties of
 * the result instead of fixed index lists. Outlines go in with either winding, and the indices
 * that come back are judged by count, orientation and summed area. Prisms are judged by their
 * vertex layout and by stepping off each face to see whether the step lands inside the solid.
 */
#include "foundation/geometry/triangulator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/geometry/polygon_math.hpp"

namespace {

using namespace NuvakLib::Utils;
using plat::Vector2;
using plat::Vector3;

// Half the cross product of the two edges leaving a, positive for counter-clockwise order: (0,0),
// (1,0), (0,1) gives +0.5, and swapping the last two gives -0.5.
float SignedTriangleArea(const std::vector<Vector2>& p, int a, int b, int c) {
  const Vector2 ab = p[b] - p[a], ac = p[c] - p[a];
  return 0.5f * (ab.x * ac.y - ab.y * ac.x);
}

// Every triangle clockwise (negative area in a y-up frame) and the areas summing to the polygon's.
void ExpectClockwiseCover(const std::vector<Vector2>& points, const std::vector<int>& indices) {
  ASSERT_EQ(indices.size() % 3, 0u);
  // An outline of n points splits into n - 2 triangles, so the six-point L needs 12 indices. The
  // size is unsigned, so fewer than two points would wrap the subtraction.
  ASSERT_EQ(indices.size(), 3 * (points.size() - 2));
  float total = 0.0f;
  for (std::size_t t = 0; t < indices.size(); t += 3) {
    const float area = SignedTriangleArea(points, indices[t], indices[t + 1], indices[t + 2]);
    EXPECT_LT(area, 0.0f) << "triangle " << t / 3;
    total += -area;
  }
  // With one sign throughout, a missing or surplus triangle shifts the sum; the L must give 4 + 3
  // = 7. The absolute value removes the effect of the outline's winding.
  EXPECT_NEAR(total, std::fabs(NuvakLib::Math::PolygonMath::Area(points)), 1e-4f);
}

TEST(TriangulatorTest, SquaresAndConcaveOutlinesInEitherOrder) {
  const std::vector<std::vector<Vector2>> outlines = {
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
      {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
      {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},                  // L shape
      {{0, 0}, {2, 1}, {4, 0}, {4, 4}, {2, 3}, {0, 4}},                  // two notches
      {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},  // U shape
  };
  for (const auto& outline : outlines) ExpectClockwiseCover(outline, Triangulator::Triangulate(outline));
}

TEST(TriangulatorTest, DegenerateInput) {
  EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}}).empty());
  // Collinear points enclose no area, so the result is empty and not one flat triangle.
  EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 0}, {2, 0}}).empty());
}

TEST(TriangulatorTest, InsideTriangleExcludesEdgesAndCorners) {
  const Vector2 a(0, 0), b(3, 0), c(0, 3);
  EXPECT_TRUE(Triangulator::InsideTriangle(a, b, c, {1, 1}));
  EXPECT_FALSE(Triangulator::InsideTriangle(a, b, c, {1.5f, 0}));
  // This point lies on the slanted edge x + y = 3, while (1, 1) with its sum of 2 is strictly
  // inside.
  EXPECT_FALSE(Triangulator::InsideTriangle(a, b, c, {1.5f, 1.5f}));
  EXPECT_FALSE(Triangulator::InsideTriangle(a, b, c, b));
  EXPECT_FALSE(Triangulator::InsideTriangle(a, b, c, {4, 4}));
}

TEST(TriangulatorTest, FlatMeshFacesMinusZ) {
  plat::Mesh mesh;
  Triangulator::CreateMesh({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, mesh);
  EXPECT_EQ(mesh.vertexCount(), 4);
  EXPECT_EQ(mesh.triangles().size(), 6u);
  for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(TriangulatorTest, PrismLayout) {
  plat::Mesh mesh;
  Triangulator::CreateMesh3D({{0, 0}, {2, 0}, {0, 2}}, mesh, 2.0f);
  // 3 front, 3 back and 6 wall vertices make 12; two caps of 3 indices and three walls of 6 make
  // 24.
  EXPECT_EQ(mesh.vertexCount(), 12);
  EXPECT_EQ(mesh.triangles().size(), 24u);
  // Front vertices at z = 0, back at z = depth, side walls with vertices of their own.
  const auto& v = mesh.vertices();
  EXPECT_EQ(v[1], Vector3(2, 0, 0));
  EXPECT_EQ(v[4], Vector3(2, 0, 2));
  EXPECT_EQ(v[7], Vector3(2, 0, 0));
  EXPECT_EQ(v[10], Vector3(2, 0, 2));
}

// Every face of the prism faces out, for either winding of the outline, concave
// ones included: a step from the face's centre along its normal leaves the solid
// and a step against it enters it.
TEST(TriangulatorTest, PrismFacesOutwardForEitherWinding) {
  const float depth = 2.0f;
  const std::vector<std::vector<Vector2>> outlines = {
      {{0, 0}, {2, 0}, {0, 2}},
      {{0, 0}, {0, 2}, {2, 0}},
      {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},
      {{0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}, {0, 0}},
  };
  auto inside = [&](const std::vector<Vector2>& outline, Vector3 p) {
    return p.z > 0.0f && p.z < depth && NuvakLib::Math::PolygonMath::IsInsidePolygon(outline, {p.x, p.y});
  };
  for (const auto& outline : outlines) {
    SCOPED_TRACE(::testing::PrintToString(NuvakLib::Math::PolygonMath::Area(outline)));
    plat::Mesh mesh;
    Triangulator::CreateMesh3D(outline, mesh, depth);
    const std::vector<int> indices = mesh.triangles();
    ASSERT_EQ(indices.size(), 2 * 3 * (outline.size() - 2) + 6 * outline.size());
    const auto& v = mesh.vertices();
    for (std::size_t t = 0; t < indices.size(); t += 3) {
      const Vector3 a = v[indices[t]], b = v[indices[t + 1]], c = v[indices[t + 2]];
      const Vector3 normal = Vector3::cross(b - a, c - a).normalized();
      const Vector3 centre = (a + b + c) / 3.0f;
      // The 0.01 step is small against the depth of 2 and the L's arm width of 1, so it cannot
      // pass through to another face.
      EXPECT_FALSE(inside(outline, centre + normal * 0.01f)) << "triangle " << t / 3;
      EXPECT_TRUE(inside(outline, centre - normal * 0.01f)) << "triangle " << t / 3;
    }
  }
}

}  // namespace
