/*
 * Checks the smooth tube, whose sides share vertices, with flat or rounded ends. The local helper
 * updates the path and then picks the generator method by the end kind, keeping its buffers for
 * the next run. Expected counts and offsets rely on the order body rings, start cap, end cap. The
 * tests also cover buffer reuse, unit normals, outward facing and paths with repeated points or a
 * reversal.
 */
#include "foundation/lines/pipe_mesh_generator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pipe_mesh_checks.hpp"

namespace {

using namespace Nuvak::LineRenderer3D;
using plat::Vector2;
using plat::Vector3;

constexpr float Pi = 3.1415927f;

struct Build {
  PathData path;
  MeshData mesh;
  PipeMeshSettings settings;
  PipeMeshGenerator generator;

  void Run(std::vector<Vector3> points, bool rounded) {
    path.positions = std::move(points);
    path.UpdateData();
    if (rounded)
      generator.CreateMeshSmoothEnded(path, mesh, settings);
    else
      generator.CreatePipeFlatEnded(path, mesh, settings);
  }
};

std::vector<Vector3> Zigzag(int n) {
  std::vector<Vector3> points;
  for (int i = 0; i < n; ++i) points.emplace_back(static_cast<float>(i % 2), 0.0f, static_cast<float>(i));
  return points;
}

TEST(PipeMeshGeneratorTest, LayoutCountsTable) {
  struct Case {
    int points, corners;
    bool rounded;
    std::size_t vertices, indices;
  };
  // There are R = corners * (points - 2) + 2 rings of 10 vertices. Flat ends add 22 vertices and
  // 60 indices, rounded ends 80 and 480, and the body has 60 (R - 1) indices. Four points with 3
  // corner loops and flat ends give R = 8, so 80 + 22 = 102 and 420 + 60 = 480.
  const Case cases[] = {
      {2, 1, false, 42, 120}, {2, 1, true, 100, 540},  {5, 1, false, 72, 300},
      {5, 1, true, 130, 720}, {4, 3, false, 102, 480}, {4, 0, true, 100, 540},
  };
  for (const Case& c : cases) {
    Build b;
    b.settings.nCornerLoops = c.corners;
    b.Run(Zigzag(c.points), c.rounded);
    EXPECT_EQ(b.mesh.vertices.size(), c.vertices) << c.points << " points, rounded " << c.rounded;
    EXPECT_EQ(b.mesh.triangles.size(), c.indices);
    pipe_checks::ExpectValid(b.mesh);
  }
}

TEST(PipeMeshGeneratorTest, ReusesBuffersOnlyForUnchangedSizes) {
  Build b;
  b.Run(Zigzag(4), true);
  const Vector3* vertices = b.mesh.vertices.data();
  const int* triangles = b.mesh.triangles.data();
  const auto* table = b.generator.directionLookUp.data();
  // Another shape with the same four points and end kind, so sizes match and neither the mesh
  // buffers nor the direction table may move.
  b.Run({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 2, 3}}, true);
  EXPECT_EQ(b.mesh.vertices.data(), vertices);
  EXPECT_EQ(b.mesh.triangles.data(), triangles);
  EXPECT_EQ(b.generator.directionLookUp.data(), table);
  pipe_checks::ExpectValid(b.mesh);
  // A reused build overwrites everything: it equals a fresh build of the same path.
  Build fresh;
  fresh.Run(b.path.positions, true);
  ASSERT_EQ(fresh.mesh.vertices.size(), b.mesh.vertices.size());
  for (std::size_t i = 0; i < fresh.mesh.vertices.size(); ++i) {
    EXPECT_EQ(fresh.mesh.vertices[i], b.mesh.vertices[i]) << i;
    EXPECT_EQ(fresh.mesh.uvs[i], b.mesh.uvs[i]) << i;
  }
  EXPECT_EQ(fresh.mesh.triangles, b.mesh.triangles);
  // Another point, or the other end kind, changes the sizes.
  b.Run(Zigzag(5), true);
  EXPECT_EQ(b.mesh.vertices.size(), 130u);
  b.Run(Zigzag(5), false);
  EXPECT_EQ(b.mesh.vertices.size(), 72u);
}

TEST(PipeMeshGeneratorTest, RoundedStraightTube) {
  Build b;
  b.settings.radius = 0.5f;
  b.settings.lengthToUV = 0.3f;
  const float L = 3.0f;
  b.Run({{0, 0, 0}, {0, 0, L}}, true);
  pipe_checks::ExpectValid(b.mesh);
  const int v = 10;
  // The end cap's last ring is the tip.
  for (int j = 0; j < v; ++j) {
    // After 20 body vertices, the start cap takes 20 to 59 and the end cap 60 to 99, in four rings
    // each. The tips are thus 50 to 59 and 90 to 99, and all ten vertices of a tip ring share one
    // point.
    const std::size_t tip = 2 * v + 4 * v + 3 * v + j;
    EXPECT_EQ(b.mesh.vertices[tip], Vector3(0, 0, L + 0.5f));
    EXPECT_EQ(b.mesh.normals[tip], Vector3(0, 0, 1));
    const std::size_t startTip = 2 * v + 3 * v + j;
    EXPECT_EQ(b.mesh.vertices[startTip], Vector3(0, 0, -0.5f));
    EXPECT_NEAR(b.mesh.uvs[startTip].y, 0.0f, 1e-6f);
  }
  // V starts at the start cap's tip, so the quarter arc of 0.785 counts before the tube's length:
  // (0.785 + 3) * 0.3 is about 1.136, which wraps to 0.136.
  const float lastV = (0.5f * Pi / 2.0f + L) * 0.3f;
  EXPECT_NEAR(b.mesh.uvs[v].y, lastV - std::floor(lastV), 1e-5f);
  // Cap rings at 0.578125, 0.875, 0.984375 and 1 radius beyond the end.
  const float spacing[] = {0.578125f, 0.875f, 0.984375f, 1.0f};
  // The distances equal 1 - (1 - s)^3 for s = 1/4, 1/2, 3/4 and 1, which crowds the rings towards
  // the tip. With a radius of 0.5 the first lies at z = 3.289.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(b.mesh.vertices[6 * v + k * v].z, L + 0.5f * spacing[k], 1e-5f);
  for (const Vector3& n : b.mesh.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
  pipe_checks::ExpectFacingOut(b.mesh, b.path.positions, 0, b.mesh.triangles.size());
}

TEST(PipeMeshGeneratorTest, CurvedTubesFaceOutWithUnitNormals) {
  for (float radius : {0.05f, 0.25f, 3.0f}) {
    Build b;
    b.settings.radius = radius;
    b.Run({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}}, true);
    pipe_checks::ExpectValid(b.mesh);
    for (const Vector3& n : b.mesh.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f) << radius;
    // The widest tube is held to valid buffers and unit normals only, not to the facing check.
    if (radius < 1.0f) pipe_checks::ExpectFacingOut(b.mesh, b.path.positions, 0, b.mesh.triangles.size());
  }
  Build flat;
  flat.Run({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}, false);
  const std::size_t body = 6 * 10 * 2;
  pipe_checks::ExpectFacingOut(flat.mesh, flat.path.positions, 0, body);
  // The end cap faces along the last segment, +x, and the start cap against the first, -z; each
  // takes 30 indices.
  pipe_checks::ExpectFacing(flat.mesh, body, body + 30, {1, 0, 0});
  pipe_checks::ExpectFacing(flat.mesh, body + 30, body + 60, {0, 0, -1});
}

TEST(PipeMeshGeneratorTest, DegeneratePathsGiveValidMeshes) {
  const std::vector<std::vector<Vector3>> paths = {
      {{1, 1, 1}, {1, 1, 1}},
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 1}},
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
  };
  for (bool rounded : {false, true})
    for (const auto& points : paths) {
      // A new set of buffers for each path, so no values from an earlier build can hide a failed
      // one.
      Build b;
      b.Run(points, rounded);
      pipe_checks::ExpectValid(b.mesh);
    }
}

}  // namespace
