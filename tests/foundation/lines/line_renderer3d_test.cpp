/*
 * Drives the line component inside a test scene and checks what it leaves on its game object: the
 * mesh, the mesh filter's reference and the colliders. A fixture builds an object with a filter
 * and a line; the tests then change public settings or path points and call UpdateMesh, or let
 * Awake or a frame do the work. Much of the checking rests on vertex counts, which reveal which
 * generator ran and for how many points. Object identity matters as well, since meshes and
 * capsules are expected to be reused across updates but not shared with a clone.
 */
#include "foundation/lines/line_renderer3d.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/lines/auto_update_mono.hpp"
#include "foundation/lines/examples.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace {

using Nuvak::LineRenderer3D::AutoUpdateMono;
using Nuvak::LineRenderer3D::Examples;
using Nuvak::LineRenderer3D::LineRenderer3D;
using plat::GameObject;
using plat::Vector3;

class LineRenderer3DTest : public plat::testkit::EngineTest {
 protected:
  // Sets the fields inside the add callback, so the points are in place when Awake builds the
  // mesh. The filter is added first because the callback looks it up. Pass false for
  // generateOnAwake when a test must change settings before the first build.
  LineRenderer3D& MakeLine(std::vector<Vector3> points, bool generateOnAwake = true) {
    GameObject& go = plat::testkit::SceneBuilder("Rope")
                         .at({1, 2, 3})
                         .add<plat::MeshFilter>()
                         .add<LineRenderer3D>([&](LineRenderer3D& line) {
                           line.meshFilter = line.getComponent<plat::MeshFilter>();
                           line.pathData.positions = points;
                           line.generateOnAwake = generateOnAwake;
                         })
                         .build();
    return *go.getComponent<LineRenderer3D>();
  }

  // A zigzag in the plane x = 0: three points are (0,0,0), (0,1,2), (0,0,4), so each segment is
  // sqrt(5) long and any x offset in a mesh comes from the tube's radius.
  static std::vector<Vector3> Points(int n) {
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i)
      points.emplace_back(0.0f, static_cast<float>(i % 2), 2.0f * static_cast<float>(i));
    return points;
  }

  // The pool keeps capsules that are not in use, so its size says nothing about the current path.
  // This filters by each capsule's own active flag, which means capsules under a hidden container
  // still count. The pointers are borrowed from the pool.
  static std::vector<plat::CapsuleCollider*> ActiveCapsules(const LineRenderer3D& line) {
    std::vector<plat::CapsuleCollider*> active;
    for (const auto& c : line.capsuleColliderGenerator.colliders)
      if (c && c->gameObject().activeSelf()) active.push_back(c.get());
    return active;
  }
};

TEST_F(LineRenderer3DTest, AwakeBuildsTheFacetedTubeIntoTheFilter) {
  LineRenderer3D& line = MakeLine(Points(3));
  ASSERT_NE(line.mesh, nullptr);
  EXPECT_EQ(line.meshFilter->sharedMesh(), line.mesh);
  // With 10 vertices per loop, the flat pipe has 40 vertices per body strip and 22 for the two
  // caps: 2 * 40 + 22 = 102. The indices are 60 per strip and 60 for the caps, hence 180.
  EXPECT_EQ(line.mesh->vertexCount(), 102);
  EXPECT_EQ(line.mesh->triangles().size(), 180u);
  EXPECT_EQ(line.mesh->normals(), line.meshData.normals);
  EXPECT_EQ(line.mesh->uv().size(), 102u);
  EXPECT_FALSE(line.mesh->isDynamic());

  // The rope's frame loop: new positions, same mesh object refilled.
  const auto mesh = line.mesh;
  line.pathData.positions = Points(4);
  line.pipeMeshSettings.radius = 0.1f;
  line.UpdateMesh();
  EXPECT_EQ(line.mesh, mesh);
  EXPECT_EQ(mesh->vertexCount(), 4 * 10 * 3 + 22);
  // The path stays at x = 0, so no vertex may lie further out than the radius. Nine sides are 40
  // degrees apart, which puts some vertex within 10 degrees of the x axis on one side or the
  // other, at 0.0985 or more; hence the lower limit of 0.09.
  float maxX = -1.0f, maxAbsX = 0.0f;
  for (const Vector3& vertex : mesh->vertices()) {
    maxX = std::max(maxX, vertex.x);
    maxAbsX = std::max(maxAbsX, std::fabs(vertex.x));
  }
  EXPECT_LE(maxAbsX, 0.1f + 1e-6f);
  EXPECT_GT(maxAbsX, 0.09f);
  // The bounds must follow the refilled vertices, not those of the earlier build.
  EXPECT_FLOAT_EQ(mesh->bounds().max().x, maxX);
}

TEST_F(LineRenderer3DTest, TooFewPointsOrBadSettingsChangeNothing) {
  LineRenderer3D& line = MakeLine({{0, 0, 0}});
  EXPECT_EQ(line.mesh, nullptr);
  line.UpdateMesh();
  EXPECT_EQ(line.mesh, nullptr);
  EXPECT_EQ(line.meshFilter->sharedMesh(), nullptr);

  line.pathData.positions = Points(2);
  line.UpdateMesh();
  ASSERT_NE(line.mesh, nullptr);
  // The rejected setting must stop the whole update: the mesh keeps the 62 vertices of the
  // two-point build, where five points would have given 4 * 40 + 22 = 182.
  line.pipeMeshSettings.vertexPerLoop = 1;
  line.pathData.positions = Points(5);
  line.UpdateMesh();
  EXPECT_EQ(line.mesh->vertexCount(), 62);
  EXPECT_TRUE(log().contains("vertexPerLoop"));
}

TEST_F(LineRenderer3DTest, PipeAndCapTypesChooseTheGenerator) {
  LineRenderer3D& line = MakeLine(Points(2), false);
  // Set before the first UpdateMesh, so it is already in force when the mesh object is created.
  line.markDynamic = true;
  struct Case {
    LineRenderer3D::PipeType pipe;
    LineRenderer3D::CapType cap;
    int vertices;
  };
  // For two points the flat pipe gives 40 + 22 vertices even though a smooth cap is requested. The
  // smooth pipe shares its vertices between sides, giving 20 + 22 with flat caps and 20 + 80 with
  // rounded ones.
  const Case cases[] = {{LineRenderer3D::PipeType::Flat, LineRenderer3D::CapType::Smooth, 62},
                        {LineRenderer3D::PipeType::Smooth, LineRenderer3D::CapType::Flat, 42},
                        {LineRenderer3D::PipeType::Smooth, LineRenderer3D::CapType::Smooth, 100}};
  for (const Case& c : cases) {
    line.pipeType = c.pipe;
    line.capType = c.cap;
    line.UpdateMesh();
    EXPECT_EQ(line.mesh->vertexCount(), c.vertices);
  }
  EXPECT_TRUE(line.mesh->isDynamic());
  // An unknown value generates nothing; the mesh is refilled from the last buffers.
  line.pipeType = static_cast<LineRenderer3D::PipeType>(7);
  // Three points would give 110 vertices with the last valid settings, so a count of 100 shows
  // that the old buffers were used.
  line.pathData.positions = Points(3);
  line.UpdateMesh();
  EXPECT_TRUE(log().contains("Not implemented"));
  EXPECT_EQ(line.mesh->vertexCount(), 100);
}

TEST_F(LineRenderer3DTest, CapsuleCollidersArePooledBySegment) {
  LineRenderer3D& line = MakeLine(Points(5), false);
  line.colliderType = LineRenderer3D::ColliderType::CapsuleCollider;
  line.pipeMeshSettings.radius = 0.3f;
  line.UpdateMesh();
  ASSERT_TRUE(line.capsuleColliderGenerator.colliderContainer);
  EXPECT_EQ(line.capsuleColliderGenerator.colliderContainer->gameObject().name(), "Colliders");
  EXPECT_EQ(line.capsuleColliderGenerator.colliderContainer->parent(), &line.transform());
  ASSERT_EQ(ActiveCapsules(line).size(), 4u);
  const plat::CapsuleCollider& first = *line.capsuleColliderGenerator.colliders[0];
  const float segment = (line.pathData.positions[1] - line.pathData.positions[0]).magnitude();
  // The height is the segment's length plus one radius, here sqrt(5) + 0.3, or about 2.536.
  EXPECT_FLOAT_EQ(first.height(), segment + 0.3f);
  EXPECT_FLOAT_EQ(first.radius(), 0.3f);
  EXPECT_EQ(first.direction(), 2);
  EXPECT_EQ(first.transform().localPosition(),
            (line.pathData.positions[0] + line.pathData.positions[1]) / 2.0f);
  EXPECT_EQ(first.transform().forward(),
            (line.pathData.positions[1] - line.pathData.positions[0]).normalized());

  // A copy of the pool, kept so that later checks can tell reused capsules from newly made ones.
  // Shrinking to two segments must deactivate entries 2 and 3 without dropping them.
  const auto pooled = line.capsuleColliderGenerator.colliders;
  line.pathData.positions = Points(3);
  line.UpdateMesh();
  EXPECT_EQ(ActiveCapsules(line).size(), 2u);
  EXPECT_FALSE(pooled[2]->gameObject().activeSelf());
  EXPECT_FALSE(pooled[3]->gameObject().activeSelf());
  // The last segment is longer than the others: from z = 3 to z = 5 its middle is 4 and its height
  // 2 + 0.3, so a reused capsule that kept its old placement would fail.
  line.pathData.positions = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 5}};
  line.UpdateMesh();
  EXPECT_EQ(line.capsuleColliderGenerator.colliders, pooled);
  EXPECT_EQ(ActiveCapsules(line).size(), 4u);
  EXPECT_EQ(pooled[3]->transform().localPosition(), Vector3(0, 0, 4));
  EXPECT_FLOAT_EQ(pooled[3]->height(), 2.3f);

  // Switching to a mesh collider hides the capsules and adds one mesh collider, once.
  line.colliderType = LineRenderer3D::ColliderType::MeshCollider;
  line.UpdateMesh();
  // The second update would expose a collider being added on every call.
  line.UpdateMesh();
  EXPECT_FALSE(line.capsuleColliderGenerator.colliderContainer->gameObject().activeSelf());
  EXPECT_EQ(line.getComponents<plat::MeshCollider>().size(), 1u);
  EXPECT_EQ(line.getComponent<plat::MeshCollider>()->vertices().size(),
            static_cast<std::size_t>(line.mesh->vertexCount()));
}

TEST_F(LineRenderer3DTest, ACloneBuildsItsOwnMeshAndColliders) {
  LineRenderer3D& line = MakeLine(Points(3));
  line.colliderType = LineRenderer3D::ColliderType::CapsuleCollider;
  line.UpdateMesh();
  // No UpdateMesh follows for the clone: its generateOnAwake is copied as true, so it must build
  // by itself. References still pointing into the original would make both objects write to one
  // mesh or one set of capsules.
  GameObject& copy = plat::instantiate(line.gameObject());
  LineRenderer3D& clone = *copy.getComponent<LineRenderer3D>();
  EXPECT_NE(clone.mesh, nullptr);
  EXPECT_NE(clone.mesh, line.mesh);
  EXPECT_EQ(clone.meshFilter.get(), copy.getComponent<plat::MeshFilter>());
  EXPECT_EQ(clone.meshFilter->sharedMesh(), clone.mesh);
  EXPECT_EQ(line.meshFilter->sharedMesh(), line.mesh);
  ASSERT_TRUE(clone.capsuleColliderGenerator.colliderContainer);
  EXPECT_TRUE(clone.capsuleColliderGenerator.colliderContainer->isChildOf(copy.transform()));
  EXPECT_EQ(clone.capsuleColliderGenerator.colliders.size(), 2u);
  for (const auto& c : clone.capsuleColliderGenerator.colliders)
    EXPECT_TRUE(c->transform().isChildOf(copy.transform()));
}

TEST_F(LineRenderer3DTest, DemonstrationComponents) {
  const std::vector<Vector3> circle = Examples::Circle(Vector3::zero(), 20, 2.0f);
  ASSERT_EQ(circle.size(), 20u);
  EXPECT_EQ(circle.front(), Vector3(0, 2, 0));
  // The last point returns to the first, so 20 points span 19 steps and the circle is closed. The
  // tolerance allows for rounding in the computed angle.
  EXPECT_NEAR(circle.back().x, 0.0f, 1e-4f);
  EXPECT_NEAR(circle.back().y, 2.0f, 1e-4f);

  LineRenderer3D& line = MakeLine(Points(2), false);
  line.gameObject().addComponent<AutoUpdateMono>();
  line.pathData.positions = Points(4);
  // Nothing calls UpdateMesh here; a single frame with the added component must be enough to build
  // from the four points.
  frames(1);
  ASSERT_NE(line.mesh, nullptr);
  EXPECT_EQ(line.mesh->vertexCount(), 4 * 10 * 3 + 22);
}

}  // namespace
