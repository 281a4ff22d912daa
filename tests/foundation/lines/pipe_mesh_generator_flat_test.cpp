/*
 * Checks the faceted tube, in which each side has its own normals and vertices are therefore
 * repeated instead of shared. Points go through PathData first, and the generator then fills the
 * mesh from the derived frames. The buffers hold the body rings first, then the end cap and then
 * the start cap, and the tests compute their offsets from that order. Corner loops, UVs,
 * degenerate paths and refused input are covered too.
 */
#include "foundation/lines/pipe_mesh_generator_flat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/log.hpp"
#include "pipe_mesh_checks.hpp"

namespace {

using namespace Nuvak::LineRenderer3D;
using plat::Quaternion;
using plat::Vector2;
using plat::Vector3;

// Keeps the path, mesh and generator between calls to Run, so a second Run meets the buffers of
// the first. UpdateData has to come before the generator, which reads the derived frames and not
// just the positions.
struct Build {
  PathData path;
  MeshData mesh;
  PipeMeshSettings settings;
  PipeMeshGeneratorFlat generator;

  void Run(std::vector<Vector3> points) {
    path.positions = std::move(points);
    path.UpdateData();
    generator.CreatePipeFlatEnded(path, mesh, settings);
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(PipeMeshGeneratorFlatTest, LayoutCountsTable) {
  struct Case {
    int points, vertexPerLoop, corners;
    std::size_t vertices, indices;
  };
  // With v vertices per loop and B = corners * (points - 2) + 1 body strips, there are 4vB + 2v +
  // 2 vertices and 6vB + 6v indices. Three points with 3 corner loops give B = 4, so 160 + 22 =
  // 182 and 240 + 60 = 300. Zero corner loops leave B = 1 whatever the number of points.
  const Case cases[] = {
      {2, 10, 1, 62, 120},
      {3, 10, 1, 102, 180},
      {3, 10, 3, 182, 300},
      {35, 10, 1, 1382, 2100},
      {4, 9, 0, 4 * 9 + 20, 6 * 9 * 2},
      {5, 2, 2, 4 * 2 * 7 + 6, 6 * 2 * 8},
  };
  for (const Case& c : cases) {
    Build b;
    b.settings.vertexPerLoop = c.vertexPerLoop;
    b.settings.nCornerLoops = c.corners;
    std::vector<Vector3> points;
    for (int i = 0; i < c.points; ++i)
      points.emplace_back(static_cast<float>(i % 2), 0.0f, static_cast<float>(i));
    b.Run(points);
    EXPECT_EQ(b.mesh.vertices.size(), c.vertices) << c.points << " points, v " << c.vertexPerLoop;
    EXPECT_EQ(b.mesh.triangles.size(), c.indices);
    pipe_checks::ExpectValid(b.mesh);
  }
}

TEST(PipeMeshGeneratorFlatTest, TwoPointsEndWithTheStartCapFan) {
  Build b;
  b.Run({{0, 0, 0}, {0, 0, 2}});
  const auto& t = b.mesh.triangles;
  ASSERT_EQ(t.size(), 120u);
  for (int i = 1; i <= 10; ++i) {
    // The body takes indices 0 to 59 and the end cap 60 to 89, so the start cap begins at 90. Its
    // centre is vertex 61 and its ring 51 to 60; the remainder closes the fan, making the last
    // triangle 61, 51, 60. The order around the ring is the reverse of the end cap's, because this
    // cap faces the other way.
    const std::size_t k = 90 + 3 * (i - 1);
    EXPECT_EQ(t[k], 61);
    EXPECT_EQ(t[k + 1], 51 + (i % 10));
    EXPECT_EQ(t[k + 2], 51 + i - 1);
  }
  // The end cap's fan before it, around vertex 50 over 40 to 49.
  EXPECT_EQ(t[60], 50);
  EXPECT_EQ(t[61], 40);
  EXPECT_EQ(t[62], 41);
}

TEST(PipeMeshGeneratorFlatTest, StraightTubeFacetsCapsAndUvs) {
  Build b;
  b.settings.radius = 0.5f;
  b.settings.lengthToUV = 0.25f;
  b.Run({{0, 0, 0}, {0, 0, 4}});
  pipe_checks::ExpectValid(b.mesh);
  const int v = 10;
  const std::size_t body = 6 * 4 * 0 + 6 * v;  // 6B with B = v
  pipe_checks::ExpectFacingOut(b.mesh, b.path.positions, 0, body);
  pipe_checks::ExpectFacing(b.mesh, body, body + 3 * v, {0, 0, 1});
  pipe_checks::ExpectFacing(b.mesh, body + 3 * v, b.mesh.triangles.size(), {0, 0, -1});

  // Each facet's corners share its normal, which is the facet plane's own normal.
  for (std::size_t t = 0; t < body; t += 3) {
    // Ten vertices per loop make only nine sides, since the last lies on the first; the quad
    // between those two has no usable normal.
    if (pipe_checks::Degenerate(b.mesh, t)) continue;
    const Vector3 n = pipe_checks::GeometricNormal(b.mesh, t);
    for (int k = 0; k < 3; ++k) ExpectNear(b.mesh.normals[b.mesh.triangles[t + k]], n.normalized(), 1e-5f);
  }
  // The two normals of a direction differ by one facet step (40 degrees for 9 sides).
  for (const auto& info : b.generator.directionLookUp)
    EXPECT_NEAR(Vector3::angle(info.normal1, info.normal2), 40.0f, 1e-3f);

  // Caps: normals along the path and away from the tube, centre UV (0.5, lengthToUV / 2).
  const std::size_t caps = 4 * v;
  for (int j = 0; j <= v; ++j) EXPECT_EQ(b.mesh.normals[caps + j], Vector3(0, 0, 1));
  for (int j = v + 1; j <= 2 * v + 1; ++j) EXPECT_EQ(b.mesh.normals[caps + j], Vector3(0, 0, -1));
  EXPECT_EQ(b.mesh.vertices[caps + v], Vector3(0, 0, 4));
  EXPECT_EQ(b.mesh.vertices[caps + 2 * v + 1], Vector3(0, 0, 0));
  EXPECT_EQ(b.mesh.uvs[caps + v], Vector2(0.5f, 0.125f));
  // The path is one whole V unit long: the last ring's V wraps to 0, not 1.
  for (int j = 3 * v; j < 4 * v; ++j) EXPECT_NEAR(b.mesh.uvs[j].y, 0.0f, 1e-6f);
  // U falls from 1 at the first vertex of a ring to 0 at the last. Those two share a position but
  // need different U values, which is why the ring repeats its first point.
  EXPECT_FLOAT_EQ(b.mesh.uvs[0].x, 1.0f);
  EXPECT_FLOAT_EQ(b.mesh.uvs[v - 1].x, 0.0f);
  // Every ring vertex lies at the radius from the axis.
  for (int j = 0; j < 4 * v; ++j)
    EXPECT_NEAR(Vector2(b.mesh.vertices[j].x, b.mesh.vertices[j].y).magnitude(), 0.5f, 1e-6f);
}

TEST(PipeMeshGeneratorFlatTest, InnerPointsCarryFourRingsWithTheHalfwayRotation) {
  Build b;
  b.Run({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  pipe_checks::ExpectValid(b.mesh);
  const Quaternion half = Quaternion::slerp(b.path.loopRotations[0], b.path.loopRotations[1], 0.5f);
  const int v = 10;
  const auto& d = b.generator.directionLookUp;
  // Rings 0 and 1 belong to the start, 2 to 5 to the inner point and 6 and 7 to the end. All four
  // inner rings share one set of positions because two strips meet there and each needs two
  // normals per direction. The factor 0.25 is the radius, left at its default here.
  for (int ring = 2; ring < 6; ++ring)
    for (int j = 0; j < v; ++j)
      ExpectNear(b.mesh.vertices[ring * v + j], Vector3(0, 0, 1) + half * d[j].dir * 0.25f);
  pipe_checks::ExpectFacingOut(b.mesh, b.path.positions, 0, 6 * 2 * v);
}

TEST(PipeMeshGeneratorFlatTest, CornerLoopsRoundEachInnerPoint) {
  Build b;
  b.settings.nCornerLoops = 3;
  b.settings.radius = 0.1f;
  b.Run({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  pipe_checks::ExpectValid(b.mesh);
  ASSERT_EQ(b.mesh.vertices.size(), 182u);
  const int v = 10;
  // Rings 2..5 at p1 - fp r, 6..9 at p1, 10..13 at p1 + fn r: ring centres from two opposite vertices.
  const auto centre = [&](int ring) {
    Vector3 sum;
    // Averages the nine distinct vertices, whose offsets cancel at 40-degree steps. The tenth
    // repeats the first and would pull the mean off centre.
    for (int j = 0; j < v - 1; ++j) sum += b.mesh.vertices[ring * v + j];
    return sum / static_cast<float>(v - 1);
  };
  const Vector3 expected[] = {{0, 0, 0.9f}, {0, 0, 1}, {0.1f, 0, 1}};
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 4; ++r) ExpectNear(centre(2 + 4 * k + r), expected[k], 1e-5f);
  // V follows the arc length: 0.9, 1.0 and 1.1 along the path.
  EXPECT_NEAR(b.mesh.uvs[2 * v].y, 0.009f, 1e-6f);
  EXPECT_NEAR(b.mesh.uvs[6 * v].y, 0.010f, 1e-6f);
  EXPECT_NEAR(b.mesh.uvs[10 * v].y, 0.011f, 1e-6f);
  // The last pair of rings lies at the full path length of 2, which the default scale of 0.01
  // turns into 0.02.
  EXPECT_NEAR(b.mesh.uvs[14 * v].y, 0.02f, 1e-6f);
}

TEST(PipeMeshGeneratorFlatTest, AngleOffsetTurnsEveryDirection) {
  PipeMeshSettings turned;
  turned.angleOffset = 90.0f;
  PathData path;
  path.positions = {{0, 0, 0}, {0, 0, 1}};
  path.UpdateData();
  MeshData a, b;
  PipeMeshGeneratorFlat plain, offset;
  plain.CreatePipeFlatEnded(path, a, PipeMeshSettings{});
  offset.CreatePipeFlatEnded(path, b, turned);
  for (std::size_t j = 0; j < plain.directionLookUp.size(); ++j) {
    const Vector3 d = plain.directionLookUp[j].dir;
    // A quarter turn counter-clockwise about z takes (x, y) to (-y, x), so (1, 0) becomes (0, 1).
    // The lookup directions lie in the xy plane, before any path rotation is applied.
    ExpectNear(offset.directionLookUp[j].dir, Vector3(-d.y, d.x, 0));
  }
}

TEST(PipeMeshGeneratorFlatTest, DegeneratePathsGiveValidMeshes) {
  const std::vector<std::vector<Vector3>> paths = {
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 1}},
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
      {{0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}},
  };
  for (int corners : {1, 3}) {
    for (const auto& points : paths) {
      Build b;
      b.settings.nCornerLoops = corners;
      b.Run(points);
      pipe_checks::ExpectValid(b.mesh);
      // Starts at the first cap vertex, after 40 vertices for each body strip: three points with 3
      // corner loops start at 40 * 4 = 160.
      for (std::size_t i = 4 * 10 * (corners * (points.size() - 2) + 1); i < b.mesh.normals.size(); ++i)
        EXPECT_NEAR(b.mesh.normals[i].magnitude(), 1.0f, 1e-5f) << "cap normal " << i;
    }
  }
}

TEST(PipeMeshGeneratorFlatTest, UnusableInputIsLoggedAndLeavesTheBuffers) {
  // Captures from the start, so the final count of two also shows that the valid first build
  // logged nothing.
  base::LogCapture log;
  Build b;
  b.Run({{0, 0, 0}, {0, 0, 1}});
  const std::vector<Vector3> before = b.mesh.vertices;
  b.settings.vertexPerLoop = 1;
  b.Run({{0, 0, 0}, {0, 0, 2}});
  EXPECT_EQ(b.mesh.vertices.size(), before.size());
  EXPECT_EQ(b.mesh.vertices[5], before[5]);
  b.settings.vertexPerLoop = 10;
  b.path.positions = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};  // not updated
  // Calls the generator directly because Run would refresh the path. There are now three positions
  // but still the frames of a single segment, and that mismatch must be refused.
  b.generator.CreatePipeFlatEnded(b.path, b.mesh, b.settings);
  EXPECT_EQ(b.mesh.vertices.size(), before.size());
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
