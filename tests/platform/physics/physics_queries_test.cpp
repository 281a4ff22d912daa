// Ray casts, sphere casts and overlaps (platform/physics/physics.hpp).

#include <gtest/gtest.h>

#include <array>

#include "physics_test.hpp"
#include "platform/physics/capsule_collider.hpp"

namespace plat::test {
namespace {

using PhysicsQueriesTest = PhysicsTest;

TEST_F(PhysicsQueriesTest, RaycastReportsTheNearestHitWithItsParts) {
  GameObject& near = box("Near", {0, 0, 5});
  box("Far", {0, 0, 9});
  Rigidbody& rb = body(near);
  rb.setIsKinematic(true);
  RaycastHit hit;
  // The direction has length 2, yet the distance is expected in world units: the box at z = 5 has
  // its near face at 4.5, not at 2.25 direction lengths.
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 2}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit.collider.get(), near.getComponent<Collider>());
  EXPECT_EQ(hit.rigidbody.get(), &rb);
  EXPECT_EQ(hit.transform.get(), &near.transform());
}

TEST_F(PhysicsQueriesTest, RaycastLengthIsLimitedOrUnlimited) {
  box("Wall", {0, 0, 500});
  struct Case {
    float maxDistance;
    bool hits;
  };
  // The near face is at 499.5, so the first two lengths end 0.1 short of it and 0.1 past it.
  for (Case c : {Case{499.4f, false}, Case{499.6f, true}, Case{Physics::infinity, true}}) {
    RaycastHit hit;
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance), c.hits) << c.maxDistance;
    if (c.hits) {
      EXPECT_NEAR(hit.distance, 499.5f, 1e-3f);
    } else {
      EXPECT_FALSE(hit.collider);
    }
  }
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}));
  // A zero vector has no direction to cast along, and the answer is a plain miss.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, Vector3::zero()));
}

TEST_F(PhysicsQueriesTest, RaySeesATriggerOnlyWhenItsLayerIsInTheMask) {
  GameObject& trigger = box("Trigger", {0, 0, 3});
  trigger.getComponent<Collider>()->setIsTrigger(true);
  trigger.setLayer(8);
  GameObject& wall = box("Wall", {0, 0, 6});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::infinity, Physics::AllLayers));
  EXPECT_EQ(hit.collider.get(), trigger.getComponent<Collider>());
  // With the trigger's layer taken out of the mask, the ray goes through it to the wall behind.
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::infinity, ~(1 << 8)));
  EXPECT_EQ(hit.collider.get(), wall.getComponent<Collider>());
  // The mask is bit 9 alone, a layer that neither object is on, so both are skipped.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::infinity, 1 << 8 << 1));
}

TEST_F(PhysicsQueriesTest, DefaultRaycastLayersSkipIgnoreRaycast) {
  // Layer 2 is the one bit missing from DefaultRaycastLayers, and the cast below passes no mask of
  // its own.
  box("Ignored", {0, 0, 3}).setLayer(2);
  GameObject& wall = box("Wall", {0, 0, 6});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), wall.getComponent<Collider>());
}

TEST_F(PhysicsQueriesTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  GameObject& wall = box("Wall", {0, 0, 5});
  EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
  wall.transform().setPosition({0, 10, 5});
  // No step runs between the move and the cast, so the query itself has to pick up the new pose.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
  wall.transform().setLocalScale({1, 30, 1});
  // Scaled to a height of 30 about y = 10, the wall spans y = -5 to 25 and is back in the ray's
  // path.
  EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQueriesTest, SphereCastJustMissesAndJustHits) {
  // A unit box at z = 5 has its side face at x = 0.5; a sphere of radius 0.7 along z
  // clears it when its path is more than 1.2 from the box's axis.
  box("Wall", {0, 0, 5});
  struct Case {
    float offset;
    bool hits;
  };
  for (Case c : {Case{1.19f, true}, Case{1.21f, false}}) {
    RaycastHit hit;
    EXPECT_EQ(Physics::sphereCast({c.offset, 0, 0}, 0.7f, {0, 0, 1}, hit, 10.0f), c.hits) << c.offset;
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.7f, {0, 0, 1}, hit, 10.0f));
  // The sphere's centre stops 0.7 before the face at z = 4.5.
  EXPECT_NEAR(hit.distance, 3.8f, 1e-3f);
  // The point is where the surfaces touch, while the distance is how far the centre travelled: 3.8
  // + 0.7 = 4.5.
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  // The cast ends 0.1 before contact. The hit still holds the result of the cast above, so a miss
  // has to clear it.
  EXPECT_FALSE(Physics::sphereCast({0, 0, 0}, 0.7f, {0, 0, 1}, hit, 3.7f));
  EXPECT_FALSE(hit.collider);
}

TEST_F(PhysicsQueriesTest, SphereCastIgnoresCollidersOverlappingItsStart) {
  // This box spans z = 0 to 1 and so already overlaps a sphere of radius 0.7 at the origin; the
  // cast must report the next box instead.
  box("AtStart", {0, 0, 0.5f});
  GameObject& ahead = box("Ahead", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.7f, {0, 0, 1}, hit, 10.0f));
  EXPECT_EQ(hit.collider.get(), ahead.getComponent<Collider>());
}

TEST_F(PhysicsQueriesTest, OverlapSphereListsEachTouchingColliderOnceInCreationOrder) {
  GameObject& a = box("A", {1, 0, 0});
  GameObject& b = sphere("B", {-1, 0, 0}, 0.5f);
  box("Outside", {3, 0, 0});
  // Its lower face is at y = 0.9, just inside the sphere of radius 1, while the nearest face of
  // Outside is at x = 2.5.
  GameObject& c = box("C", {0, 1.4f, 0});
  c.setLayer(8);
  // Called without a mask, the overlap includes C on layer 8 too. The results are compared by
  // index, so their order is part of what is tested.
  auto found = Physics::overlapSphere(Vector3::zero(), 1.0f);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].get(), a.getComponent<Collider>());
  EXPECT_EQ(found[1].get(), b.getComponent<Collider>());
  EXPECT_EQ(found[2].get(), c.getComponent<Collider>());
  found = Physics::overlapSphere(Vector3::zero(), 1.0f, 1 << 8);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].get(), c.getComponent<Collider>());
}

TEST_F(PhysicsQueriesTest, NonAllocOverlapsFillTheBufferUpToItsSize) {
  for (int i = 0; i < 5; ++i) box("Box", {static_cast<float>(i) * 2.0f, 0, 0});
  std::array<Ref<Collider>, 3> small;
  // Five boxes overlap but the buffer has three places: the result counts what was written, not
  // what was found.
  EXPECT_EQ(Physics::overlapBoxNonAlloc({4, 0, 0}, {10, 1, 1}, small), 3);
  std::array<Ref<Collider>, 8> large;
  EXPECT_EQ(Physics::overlapBoxNonAlloc({4, 0, 0}, {10, 1, 1}, large), 5);
  // The places after the last result stay empty.
  EXPECT_FALSE(large[5]);
  // Turned 90 degrees about y, the long box lies across the row and meets one box.
  EXPECT_EQ(Physics::overlapBoxNonAlloc({4, 0, 0}, {10, 1, 0.2f}, large, Quaternion::euler(0, 90, 0)), 1);
  EXPECT_EQ(Physics::overlapSphereNonAlloc({0, 0, 0}, 0.1f, large), 1);
  // A capsule from x = 0 to x = 4 with radius 0.2 meets the boxes at 0, 2 and 4.
  EXPECT_EQ(Physics::overlapCapsuleNonAlloc({0, 0, 0}, {4, 0, 0}, 0.2f, large), 3);
  // At y = 3 the capsule reaches down to 2.8, well above the boxes' tops at 0.5.
  EXPECT_EQ(Physics::overlapCapsuleNonAlloc({0, 3, 0}, {4, 3, 0}, 0.2f, large), 0);
}

TEST_F(PhysicsQueriesTest, QueriesOnAnEmptySceneFindNothing) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_FALSE(Physics::sphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, hit));
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, 10.0f).empty());
  // A negative radius gives an empty list and a log line.
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, -1.0f).empty());
  EXPECT_TRUE(log().contains("the radius must not be negative"));
}

}  // namespace
}  // namespace plat::test
