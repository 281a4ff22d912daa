/*
 * Checks that a Mesh keeps its vertices, per-vertex arrays and submesh index lists consistent with
 * each other. Data that does not fit is refused with a logged error and leaves the old contents in
 * place, while accepted data raises a version number. Most cases start from a named four-vertex
 * square, which the test framework builds anew for each test, so a test may change it freely. The
 * two stand-alone cases build their own vertices to compare recalculated bounds and normals with
 * values worked out by hand.
 */
#include "platform/render/mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/log.hpp"
#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

// Two triangles of a unit square in the x-y plane, seen clockwise from -z.
struct SquareFixture : ::testing::Test {
  // Vertices go in before triangles because indices are checked against the vertex count when they
  // are set: on an empty mesh even index 0 would be refused. The name is what the log checks look
  // for.
  SquareFixture() {
    mesh.setName("Square");
    mesh.setVertices(vertices);
    mesh.setTriangles(triangles);
  }
  // These stay constant as reference copies: tests compare the mesh with them to show that a
  // refused call changed nothing.
  const std::vector<Vector3> vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
  Mesh mesh;
};

TEST_F(SquareFixture, HoldsWholeArraysAndBounds) {
  EXPECT_EQ(mesh.vertexCount(), 4);
  EXPECT_EQ(mesh.vertices(), vertices);
  EXPECT_EQ(mesh.triangles(), triangles);
  // A mesh that was never told about submeshes still has one, which holds the whole triangle list.
  EXPECT_EQ(mesh.subMeshCount(), 1);
  // Bounds follow the triangles without an explicit recalculation.
  EXPECT_TRUE(near(mesh.bounds().center, {0.5f, 0.5f, 0}));
  // Extents are half sizes: the square runs from 0 to 1 in x and y, which gives 0.5 around the
  // centre 0.5, and it has no depth.
  EXPECT_TRUE(near(mesh.bounds().extents, {0.5f, 0.5f, 0}));
  const std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  EXPECT_TRUE(mesh.setUv(uv));
  EXPECT_EQ(mesh.uv(), uv);
  EXPECT_FALSE(mesh.isDynamic());
  mesh.markDynamic();
  EXPECT_TRUE(mesh.isDynamic());
}

TEST_F(SquareFixture, BadIndicesAreLoggedAndChangeNothing) {
  // Index 4 is one past the last of the four vertices and -1 is below the first. The last two
  // lists have valid indices but two and four entries, which is not a whole number of triangles.
  const std::vector<std::vector<int>> bad = {{0, 1, 4}, {0, -1, 2}, {0, 1}, {0, 1, 2, 3}};
  for (const std::vector<int>& indices : bad) {
    // A new capture on each pass makes the count of one line below apply to this list alone.
    base::LogCapture log;
    EXPECT_FALSE(mesh.setTriangles(indices));
    EXPECT_EQ(mesh.triangles(), triangles);
    // This must be an ASSERT, since the following checks read the first log line and need it to
    // exist.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, base::LogLevel::Error);
    EXPECT_TRUE(log.contains("Mesh 'Square'")) << log.lines()[0].text;
    EXPECT_TRUE(log.contains("unchanged")) << log.lines()[0].text;
  }
  base::LogCapture log;
  mesh.setTriangles(std::vector<int>{0, 1, 9});
  EXPECT_TRUE(log.contains("index 9 is out of range for 4 vertices")) << log.lines()[0].text;
}

TEST_F(SquareFixture, AttributeArraysMustMatchTheVertexCount) {
  base::LogCapture log;
  // Three normals are too few and five texture coordinates too many for four vertices, so a
  // mismatch in either direction is refused.
  EXPECT_FALSE(mesh.setNormals(std::vector<Vector3>(3, Vector3::back())));
  EXPECT_TRUE(mesh.normals().empty());
  EXPECT_FALSE(mesh.setUv(std::vector<Vector2>(5)));
  EXPECT_TRUE(mesh.uv().empty());
  EXPECT_EQ(log.count("Mesh 'Square'"), 2);
  // Fewer vertices than the triangles use: refused.
  EXPECT_FALSE(mesh.setVertices(std::vector<Vector3>(3)));
  EXPECT_EQ(mesh.vertexCount(), 4);
  EXPECT_TRUE(log.contains("too few"));
  // More vertices: accepted, and the normals already set follow the count.
  EXPECT_TRUE(mesh.setNormals(std::vector<Vector3>(4, Vector3::back())));
  EXPECT_TRUE(mesh.setVertices(std::vector<Vector3>(6, Vector3::one())));
  // Growing from four to six vertices keeps normals 0 to 3 and fills 4 and 5 with zero vectors.
  ASSERT_EQ(mesh.normals().size(), 6u);
  EXPECT_TRUE(near(mesh.normals()[3], Vector3::back(), 0.0f));
  EXPECT_TRUE(near(mesh.normals()[5], Vector3::zero(), 0.0f));
  // An array that was never set stays empty when the vertex count grows; it is not padded with
  // zeros.
  EXPECT_TRUE(mesh.uv().empty());
}

TEST_F(SquareFixture, Submeshes) {
  // Going from one submesh to two adds an empty one and leaves the existing triangles in submesh
  // 0.
  mesh.setSubMeshCount(2);
  EXPECT_EQ(mesh.subMeshCount(), 2);
  EXPECT_TRUE(mesh.getTriangles(1).empty());
  EXPECT_TRUE(mesh.setTriangles(std::vector<int>{3, 2, 1}, 1));
  EXPECT_EQ(mesh.getTriangles(0), triangles);
  EXPECT_EQ(mesh.getTriangles(1), (std::vector<int>{3, 2, 1}));
  // Without an index the lists of all submeshes are joined in order: six indices from submesh 0,
  // then three from submesh 1.
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 3, 2, 1}));
  {
    base::LogCapture log;
    EXPECT_FALSE(mesh.setTriangles(std::vector<int>{0, 1, 2}, 2));
    EXPECT_FALSE(mesh.setTriangles(std::vector<int>{0, 1, 7}, 1));
    EXPECT_TRUE(mesh.getTriangles(-1).empty());
    // Both refused calls and the read of submesh -1 log one message each; the read also returns an
    // empty list.
    EXPECT_EQ(log.count("Mesh 'Square'"), 3);
    EXPECT_TRUE(log.contains("submesh 2 does not exist"));
  }
  EXPECT_EQ(mesh.getTriangles(1), (std::vector<int>{3, 2, 1}));
  // Dropping submeshes keeps the first.
  mesh.setSubMeshCount(0);
  // A count of 0 still leaves one submesh, so a mesh has a submesh 0 to write to.
  EXPECT_EQ(mesh.subMeshCount(), 1);
  EXPECT_EQ(mesh.triangles(), triangles);
  // Setting the whole list replaces every submesh.
  mesh.setSubMeshCount(3);
  EXPECT_TRUE(mesh.setTriangles(std::vector<int>{2, 1, 0}));
  EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST_F(SquareFixture, ClearEmptiesEverything) {
  mesh.setSubMeshCount(2);
  // Normals are filled in first so that finding them empty after the clear proves something.
  mesh.recalculateNormals();
  mesh.clear();
  EXPECT_EQ(mesh.vertexCount(), 0);
  EXPECT_TRUE(mesh.normals().empty());
  EXPECT_TRUE(mesh.triangles().empty());
  EXPECT_EQ(mesh.subMeshCount(), 1);
  EXPECT_TRUE(near(mesh.bounds().extents, Vector3::zero(), 0.0f));
  // After a clear new vertices of any count are accepted.
  EXPECT_TRUE(mesh.setVertices(std::vector<Vector3>(2)));
}

TEST_F(SquareFixture, EveryChangeOfTheDataRaisesTheVersionAndFailuresDoNot) {
  const std::vector<Vector3> normals(4, Vector3{0, 0, -1});
  const std::vector<Vector2> uv(4);
  const std::vector<int> one = {0, 1, 2};
  // One step of the test: a label for failure output, the action, and whether the version must
  // rise.
  struct Case {
    const char* change;
    // The result only gives the setters and the void methods one signature; the loop ignores it.
    std::function<bool(Mesh&)> apply;
    bool changes;
  };
  // All steps act on the same mesh, so their order matters. Clearing comes last because without
  // vertices the setters for four normals or for indices 0 to 2 would be refused and raise
  // nothing.
  const Case cases[] = {
      {"a bad index",
       [](Mesh& m) {
         return m.setTriangles(std::vector<int>{0, 1, 7});
       },
       false},
      {"too few vertices", [](Mesh& m) { return m.setVertices(std::vector<Vector3>(2)); }, false},
      {"recalculateBounds",
       [](Mesh& m) {
         m.recalculateBounds();
         return true;
       },
       false},
      {"setVertices", [&](Mesh& m) { return m.setVertices(vertices); }, true},
      {"setNormals", [&](Mesh& m) { return m.setNormals(normals); }, true},
      {"setUv", [&](Mesh& m) { return m.setUv(uv); }, true},
      {"setTriangles", [&](Mesh& m) { return m.setTriangles(one); }, true},
      {"setTriangles of a submesh", [&](Mesh& m) { return m.setTriangles(one, 0); }, true},
      {"setSubMeshCount",
       [](Mesh& m) {
         m.setSubMeshCount(2);
         return true;
       },
       true},
      {"recalculateNormals",
       [](Mesh& m) {
         m.recalculateNormals();
         return true;
       },
       true},
      {"clear",
       [](Mesh& m) {
         m.clear();
         return true;
       },
       true},
  };
  for (const Case& c : cases) {
    base::LogCapture log;
    const std::uint64_t before = mesh.version();
    c.apply(mesh);
    // Only the direction is checked, so a change may raise the version by more than one.
    EXPECT_EQ(mesh.version() > before, c.changes) << c.change;
  }
}

TEST(Mesh, RecalculateBounds) {
  Mesh mesh;
  mesh.setVertices(std::vector<Vector3>{{-1, 0, 2}, {3, 4, -2}, {0, 1, 0}});
  // There are no triangles here, so the box comes from the vertices: x runs from -1 to 3, giving
  // centre 1 and extent 2, y from 0 to 4 and z from -2 to 2.
  mesh.recalculateBounds();
  EXPECT_TRUE(near(mesh.bounds().center, {1, 2, 0}));
  EXPECT_TRUE(near(mesh.bounds().extents, {2, 2, 2}));
}

TEST_F(SquareFixture, RecalculateNormalsFollowsTheClockwiseFront) {
  mesh.recalculateNormals();
  ASSERT_EQ(mesh.normals().size(), 4u);
  // cross((0,1,0), (1,1,0)) = (0, 0, -1): the front faces -z.
  for (const Vector3& n : mesh.normals()) EXPECT_TRUE(near(n, Vector3::back()));
}

TEST(Mesh, RecalculateNormalsAveragesFacesAndKeepsTinyTriangles) {
  Mesh mesh;
  // A roof ridge: two faces meeting at 90 degrees along the edge 0-1, plus a vertex
  // used by no triangle, plus a millimetre triangle.
  mesh.setVertices(std::vector<Vector3>{
      {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {-1, 0, 0}, {5, 5, 5}, {10, 0, 0}, {10, 0.001f, 0}, {10.001f, 0, 0}});
  // The ridge edge is listed as 0, 1 in the first face and 1, 0 in the second, which keeps both
  // faces wound the same way round.
  mesh.setTriangles(std::vector<int>{0, 1, 2, 1, 0, 3, 5, 6, 7});
  mesh.recalculateNormals();
  const std::vector<Vector3>& n = mesh.normals();
  const float s = 0.70710678f;
  EXPECT_TRUE(near(n[2], {s, s, 0}));   // face 0-1-2: cross((0,0,1), (1,-1,0)) = (1, 1, 0)
  EXPECT_TRUE(near(n[3], {-s, s, 0}));  // face 1-0-3: cross((0,0,-1), (-1,-1,-1)) = (-1, 1, 0)
  // Vertices 0 and 1 belong to both faces. The face vectors (1, 1, 0) and (-1, 1, 0) add up to (0,
  // 2, 0), which has the direction of up.
  EXPECT_TRUE(near(n[0], Vector3::up()));
  EXPECT_TRUE(near(n[1], Vector3::up()));
  // Vertex 4 has no face to take a direction from, so its normal is exactly zero and not the
  // result of dividing by a zero length.
  EXPECT_TRUE(near(n[4], Vector3::zero(), 0.0f));
  // cross((0, 0.001, 0), (0.001, 0, 0)) = (0, 0, -1e-6): far below 1e-5, still a real face.
  EXPECT_TRUE(near(n[5], Vector3::back(), 1e-4f));
}

}  // namespace
}  // namespace plat
