// The Verlet rope: the square-root free relaxation, the integration with its
// floor and its one-step gravity, the pins and ends of the constraint passes on
// short and empty ropes, the straight layout, the drawing through the pipe
// mesh, and the rebuild of a fired hook's rope in the level.

#include "game/rope/rope_verlet_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ecs/d_time.hpp"
#include "foundation/lines/line_renderer3d.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/mesh_filter.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::RopeVerlet::test {
namespace {

using Nuvak::NuvakEcsYondraIntegration::TransformComp;
using plat::Vector3;
using TheGame::Scripts::test::LevelPlayTest;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class RopeVerletSystemTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    LevelPlayTest::SetUp();
    Nuvak::Ecs::DTime::fixedDeltaTime = 0.02f;
  }

  static plat::Transform& At(const char* name, Vector3 position) {
    plat::Transform& t = plat::GameObject::create(name).transform();
    t.setPosition(position);
    return t;
  }

  /// A rope of `count` points from the hook at `hook` to the gun end at `gun`,
  /// with the three pins on the gun 0.25 apart towards the hook along -x.
  RopeVerletComp Rope(int count, Vector3 hook, Vector3 gun, float restLength = 0.25f) {
    rope_ = &At("Rope", hook);
    RopeVerletComp rope;
    rope.endPointTransform = &At("RopeEnd", gun);
    rope.secondTransform = &At("Pin2", gun - Vector3{0.25f, 0, 0});
    rope.thirdTransform = &At("Pin3", gun - Vector3{0.5f, 0, 0});
    rope.fourthTransform = &At("Pin4", gun - Vector3{0.75f, 0, 0});
    rope.ropeSegmentLength = restLength;
    rope.lineWidth = 0.1f;
    rope.segmentLength = count;
    return rope;
  }
  TransformComp RopeObject() const {
    TransformComp t;
    t.transform = rope_;
    return t;
  }

  plat::Transform* rope_ = nullptr;
};

TEST_F(RopeVerletSystemTest, ARelaxationMovesBothPointsAlikeTowardsTheRestLength) {
  struct Case {
    const char* what;
    float apart, restLength;
    float expectedApart;
  };
  const Case cases[] = {
      {"at rest length nothing moves", 0.25f, 0.25f, 0.25f},
      // k = 0.0625 / (0.25 + 0.0625) - 0.5 = -0.3: each point moves 0.15 inwards.
      {"too long: pulled together", 0.5f, 0.25f, 0.2f},
      // k = 0.0625 / (0.01 + 0.0625) - 0.5 = 0.362...: pushed apart.
      {"too short: pushed apart", 0.1f, 0.25f, 0.1f * (1.0f + 2.0f * (0.0625f / 0.0725f - 0.5f))},
      {"rest length 0: together at the middle", 1.0f, 0.0f, 0.0f},
      {"coincident at rest length 0: already relaxed", 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RopeSegment a(Vector3{1, 2, 3});
    RopeSegment b(Vector3{1 + c.apart, 2, 3});
    RopeVerletSystem::Relax(a, b, c.restLength);
    ASSERT_FALSE(std::isnan(a.posNow.x) || std::isnan(b.posNow.x));
    EXPECT_NEAR(b.posNow.x - a.posNow.x, c.expectedApart, 1e-6f);
    EXPECT_NEAR((a.posNow.x + b.posNow.x) / 2, 1 + c.apart / 2, 1e-6f) << "the middle stays";
    EXPECT_EQ(a.posOld, Vector3(1, 2, 3)) << "posOld is left alone";
  }
}

TEST_F(RopeVerletSystemTest, IntegrationFallsOneFixedStepPerStepAboveTheFloorAndStopsOnIt) {
  RopeVerletComp rope = Rope(3, {0, 5, 0}, {1, 5, 0});
  rope.segments.Add() = RopeSegment(Vector3{0, 5, 0});
  rope.segments.Add() = RopeSegment(Vector3{0, 5, 0});
  RopeSegment& sliding = rope.segments.Add() = RopeSegment(Vector3{0, 0.1f, 0});
  sliding.posOld = {-0.2f, 0.1f, 0};  // moving along x on the floor

  const float dt = 0.02f;
  RopeVerletSystem::Verlet(rope);
  EXPECT_EQ(rope.segments[0].posNow, Vector3(0, 5, 0)) << "point 0 is not integrated";
  EXPECT_NEAR(rope.segments[1].posNow.y, 5 - dt, 1e-6f) << "gravity is one step of displacement";
  RopeVerletSystem::Verlet(rope);
  EXPECT_NEAR(rope.segments[1].posNow.y, 5 - 3 * dt, 1e-6f) << "and the fall keeps its speed";
  EXPECT_NEAR(rope.segments[1].posOld.y, 5 - dt, 1e-6f);

  EXPECT_EQ(rope.segments[2].posNow.y, 0.1f) << "held at the floor, without gravity";
  EXPECT_NEAR(rope.segments[2].posNow.x, 0.4f, 1e-6f) << "its horizontal motion goes on";

  RopeVerletComp single = Rope(1, {0, 5, 0}, {1, 5, 0});
  RopeSegment& only = single.segments.Add() = RopeSegment(Vector3{0, 5, 0});
  only.posOld = {0, 6, 0};
  RopeVerletSystem::Verlet(single);
  EXPECT_EQ(only.posNow, Vector3(0, 5, 0)) << "a rope of one point is not integrated";
}

TEST_F(RopeVerletSystemTest, TheConstraintEndsOnTheHookAndTheGunWithThePinsNearby) {
  // 9 points laid 0.25 apart from the hook to the gun end, 2 units away, the pins
  // on that line: every segment at its rest length, so nothing moves.
  const Vector3 hook{-2, 1, 0};
  const Vector3 gun{0, 1, 0};
  RopeVerletComp rope = Rope(9, hook, gun);
  RopeVerletSystem::Init(RopeObject(), rope);
  RopeVerletSystem::Constraint(*rope_, rope);
  ASSERT_EQ(rope.segments.numberOfItems, 9);
  for (int i = 0; i < 9; ++i)
    ExpectNear(rope.segments[i].posNow, hook + Vector3{0.25f * static_cast<float>(i), 0, 0}, 1e-6f,
               "point " + std::to_string(i));

  // The gun turned: its pins leave the line. The ends stay exact, the pinned
  // points end near their pins, and the chain follows them.
  rope.secondTransform->setPosition(gun + Vector3{-0.2f, 0.15f, 0});
  rope.thirdTransform->setPosition(gun + Vector3{-0.4f, 0.3f, 0});
  rope.fourthTransform->setPosition(gun + Vector3{-0.6f, 0.45f, 0});
  for (int step = 0; step < 10; ++step) RopeVerletSystem::Constraint(*rope_, rope);
  EXPECT_EQ(rope.segments[0].posNow, hook) << "the hook end is exact";
  EXPECT_EQ(rope.segments[8].posNow, gun) << "the gun end is exact";
  ExpectNear(rope.segments[7].posNow, rope.secondTransform->position(), 0.1f, "second-last point");
  ExpectNear(rope.segments[6].posNow, rope.thirdTransform->position(), 0.1f, "third-last point");
  ExpectNear(rope.segments[5].posNow, rope.fourthTransform->position(), 0.1f, "fourth-last point");
  EXPECT_GT(rope.segments[4].posNow.y, hook.y) << "the chain rises towards the raised pins";
}

TEST_F(RopeVerletSystemTest, ShortRopesSkipThePinsBelowTheirFirstPointAndAnEmptyOneIsLeftAlone) {
  const Vector3 hook{-3, 1, 0};
  const Vector3 gun{0, 1, 0};
  struct Case {
    int count;
    int pinsRead;  // second, third, fourth
  };
  const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    RopeVerletComp rope = Rope(c.count, hook, gun);
    // A pin that is not read may be missing.
    if (c.pinsRead < 3) rope.fourthTransform = nullptr;
    if (c.pinsRead < 2) rope.thirdTransform = nullptr;
    if (c.pinsRead < 1) rope.secondTransform = nullptr;
    RopeVerletSystem::Init(RopeObject(), rope);
    ASSERT_NO_THROW(RopeVerletSystem::Constraint(*rope_, rope));
    EXPECT_EQ(rope.segments[c.count - 1].posNow, gun) << "the last point is the gun end";
    if (c.count > 1) {
      EXPECT_EQ(rope.segments[0].posNow, hook);
    }
  }

  // No points: neither end is written, not even into the array's spare slot 0.
  RopeVerletComp empty = Rope(0, hook, gun);
  empty.segments[0].posNow = {7, 7, 7};
  RopeVerletSystem::Constraint(*rope_, empty);
  RopeVerletSystem::Verlet(empty);
  EXPECT_EQ(empty.segments.numberOfItems, 0);
  EXPECT_EQ(empty.segments[0].posNow, Vector3(7, 7, 7));
}

TEST_F(RopeVerletSystemTest, InitLaysThePointsStraightFromTheHookTowardsTheGun) {
  RopeVerletComp rope = Rope(4, {0, 2, 0}, {0, 2, 10});
  RopeVerletSystem::Init(RopeObject(), rope);
  ASSERT_EQ(rope.segments.numberOfItems, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rope.segments[i].posNow, Vector3(0, 2, 0.25f * static_cast<float>(i)));
    EXPECT_EQ(rope.segments[i].posOld, rope.segments[i].posNow);
  }
  // The hook on the gun end: every point there.
  RopeVerletComp coincident = Rope(3, {1, 1, 1}, {1, 1, 1});
  RopeVerletSystem::Init(RopeObject(), coincident);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(coincident.segments[i].posNow, Vector3(1, 1, 1));
}

TEST_F(RopeVerletSystemTest, DrawingHandsThePointsInTheRopesOwnSpaceToThePipeMesh) {
  RopeVerletComp rope = Rope(6, {0, 1, 0}, {0, 1, 5});
  rope_->setRotation(plat::Quaternion::euler(0, 90, 0));  // local +z is world +x
  plat::GameObject& object = rope_->gameObject();
  object.addComponent<plat::MeshFilter>();
  auto& line = object.addComponent<Nuvak::LineRenderer3D::LineRenderer3D>();
  line.meshFilter = object.getComponent<plat::MeshFilter>();
  rope.lineRenderer = &line;
  rope.lineWidth = 0.05f;

  // Empty, so the drawing first builds the chain: 6 points 0.25 apart towards +z.
  RopeVerletSystem::DrawRope(RopeObject(), rope);
  ASSERT_EQ(rope.segments.numberOfItems, 6);
  ASSERT_EQ(line.pathData.positions.size(), 6u);
  for (int i = 0; i < 6; ++i)
    ExpectNear(line.pathData.positions[static_cast<std::size_t>(i)], {-0.25f * static_cast<float>(i), 0, 0},
               1e-5f, "point " + std::to_string(i));
  EXPECT_EQ(line.pipeMeshSettings.radius, 0.05f);
  ASSERT_TRUE(line.mesh);
  EXPECT_GT(line.mesh->vertexCount(), 0);

  // A rope of no points draws an empty path.
  rope.segmentLength = 0;
  ASSERT_NO_THROW(RopeVerletSystem::DrawRope(RopeObject(), rope));
  EXPECT_EQ(rope.segments.numberOfItems, 0);
  EXPECT_TRUE(line.pathData.positions.empty());
}

TEST_F(RopeVerletSystemTest, ARopeGivenANewCountWaitsForTheFrameThatLaysItOutAgain) {
  Play();
  const Nuvak::Ecs::Entity verlet = Hook(0, 1).GetComponent<RopeParentComp>().verletEntity;
  RopeVerletComp& rope = verlet.GetComponent<RopeVerletComp>();
  ASSERT_EQ(rope.segmentLength, 20) << "laid out at the start with the authored count";
  ASSERT_EQ(rope.segments.numberOfItems, 20);

  // Firing at a point 7 units away sets 6 points.
  rope.segmentLength = 6;
  const Vector3 before = rope.segments[10].posNow;
  System<RopeVerletSystem>().FixedUpdate();
  EXPECT_EQ(rope.segments[10].posNow, before) << "a rope whose count differs is not simulated";

  System<RopeVerletSystem>().Update();
  ASSERT_EQ(rope.segments.numberOfItems, 6);
  const Vector3 start = TransformOf(verlet).position();
  const Vector3 towardsGun = (rope.endPointTransform->position() - start).normalized();
  for (int i = 0; i < 6; ++i)
    ExpectNear(rope.segments[i].posNow, start + towardsGun * (0.25f * static_cast<float>(i)), 1e-5f,
               "point " + std::to_string(i));
  const Vector3 after = rope.segments[3].posNow;
  System<RopeVerletSystem>().FixedUpdate();
  EXPECT_NE(rope.segments[3].posNow, after) << "simulated again";
}

}  // namespace
}  // namespace TheGame::Scripts::RopeVerlet::test
