/*
 * Checks the two ways of keeping colliders apart: by project layers, whose pairs can be switched
 * off, and by a filter set on a single body. Names and masks are tested as plain values. The other
 * tests let boxes fall and judge by their height whether they met the floor, whose top is at y =
 * 0: a unit box at rest on it has its centre at 0.5.
 */
#include "platform/physics/layer_mask.hpp"

#include <gtest/gtest.h>

#include "physics_test.hpp"
#include "platform/core/project_settings.hpp"

namespace plat::test {
namespace {

using LayerMaskTest = PhysicsTest;

TEST_F(LayerMaskTest, NamesAndMasksComeFromTheProjectLayers) {
  ProjectSettings::setLayerName(8, "Destructable");
  ProjectSettings::setLayerName(9, "Ground");
  EXPECT_EQ(LayerMask::nameToLayer("Destructable"), 8);
  EXPECT_EQ(LayerMask::nameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::nameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::layerToName(9), "Ground");
  EXPECT_EQ(LayerMask::layerToName(31), "");
  EXPECT_EQ(LayerMask::getMask({"Destructable"}), 1 << 8);
  // An unknown name adds no bit and does not spoil the others: layers 0 and 9 give 1 + 512 = 513.
  EXPECT_EQ(LayerMask::getMask({"Default", "Ground", "Nowhere"}), 1 | (1 << 9));
  EXPECT_EQ(Physics::DefaultRaycastLayers, ~(1 << 2));
}

TEST_F(LayerMaskTest, IgnoredLayerPairsPassThroughEachOther) {
  floor().setLayer(9);
  Rigidbody& crate = body(box("Crate", {0, 1, 0}));
  crate.gameObject().setLayer(8);
  Physics::ignoreLayerCollision(8, 9);
  // The pair was set as (8, 9) and is read as (9, 8): the order does not matter.
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
  steps(30);
  EXPECT_LT(crate.transform().position().y, 0.0f);
  // Colliding again, and a layer changed at run time is taken up.
  Physics::ignoreLayerCollision(8, 9, false);
  Rigidbody& other = body(box("Other", {3, 1, 0}));
  other.gameObject().setLayer(8);
  steps(60);
  EXPECT_NEAR(other.transform().position().y, 0.5f, 0.03f);
  Physics::ignoreLayerCollision(8, 9);
  // The box rests on the floor while its old layer is already ignored. Only if the new layer is
  // taken up does it stay; with the old one it would fall about 1.8 in 30 steps.
  other.gameObject().setLayer(10);
  steps(30);
  EXPECT_NEAR(other.transform().position().y, 0.5f, 0.03f);
  // Layer 99 would be a shift past the 32 bits of a mask, so it has to be refused with a log line.
  Physics::ignoreLayerCollision(8, 99);
  EXPECT_TRUE(log().contains("layer numbers must be between 0 and 31"));
}

TEST_F(LayerMaskTest, CollisionFilterKeepsGroupsApart) {
  // Resting pieces that meet neither the static world nor each other.
  constexpr std::uint32_t restingGroup = 4;
  const CollisionFilter resting{restingGroup, ~(CollisionFilter::staticGroup | restingGroup)};
  floor();
  // A and B start sunk into the floor and into each other, so any contact between them would show
  // as a push.
  Rigidbody& a = body(box("A", {0, 0.4f, 0}));
  Rigidbody& b = body(box("B", {0, 0.5f, 0}));
  a.setCollisionFilter(resting);
  b.setCollisionFilter(resting);
  steps(30);
  EXPECT_LT(a.transform().position().y, -1.0f);
  EXPECT_LT(b.transform().position().y, -1.0f);
  // A default body still meets them: landing on a weightless piece, it pushes it down.
  a.setUseGravity(false);
  // The speed gained in the fall would otherwise carry the now weightless piece on downwards.
  a.setVelocity(Vector3::zero());
  a.transform().setPosition({5, 0.5f, 0});
  body(box("C", {5, 2, 0}));
  steps(10);
  // C starts 0.5 above the piece and falls only 0.22 in ten steps, so nothing has touched the
  // piece yet and its height must be exact. Contact comes at about step 16.
  EXPECT_EQ(a.transform().position().y, 0.5f);
  steps(30);
  EXPECT_LT(a.transform().position().y, 0.4f);
}

}  // namespace
}  // namespace plat::test
