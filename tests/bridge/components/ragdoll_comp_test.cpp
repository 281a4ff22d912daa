// Activating a ragdoll: it leaves its parent, wakes up in the pose of the
// animated skeleton and takes the force.

#include "bridge/components/ragdoll_comp.hpp"

#include <gtest/gtest.h>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::Quaternion;
using plat::Vector3;
using plat::testkit::SceneBuilder;

class RagdollCompTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    plat::PhysicsScene::resetForTests();
    // A character at (5, 0, 0) turned about y, with an animated skeleton
    // (Hips > Spine) and an inactive ragdoll of two bodies beside it.
    character = &SceneBuilder("Character")
                     .at({5.0f, 0.0f, 0.0f})
                     .rotated(Quaternion::euler(0.0f, 30.0f, 0.0f))
                     .child("Hips")
                     .at({0.0f, 1.0f, 0.2f})
                     .rotated(Quaternion::euler(10.0f, 0.0f, 0.0f))
                     .child("Spine")
                     .at({0.0f, 0.5f, 0.0f})
                     .rotated(Quaternion::euler(0.0f, 0.0f, 20.0f))
                     .up()
                     .up()
                     .child("Ragdoll")
                     .active(false)
                     .child("RagHips")
                     .add<plat::BoxCollider>()
                     .add<plat::Rigidbody>([](plat::Rigidbody& b) { b.setMass(2.0f); })
                     .child("RagSpine")
                     .add<plat::BoxCollider>()
                     .add<plat::Rigidbody>([](plat::Rigidbody& b) { b.setMass(2.0f); })
                     .up()
                     .up()
                     .up()
                     .build();
    plat::Transform& hips = *character->transform().find("Hips");
    plat::Transform& spine = *character->transform().find("Hips/Spine");
    plat::Transform& ragdoll = *character->transform().find("Ragdoll");
    plat::Transform& ragHips = *ragdoll.find("RagHips");
    plat::Transform& ragSpine = *ragdoll.find("RagHips/RagSpine");
    // The lists are matched by index: ragdoll bone i takes its pose from reference i, and body i
    // likewise. The references are transforms of the animated skeleton, which has no rigid bodies.
    // Both lists must keep the order hips, spine for the pairs to make sense.
    comp.ragdollGameObject = ragdoll.gameObject();
    comp.ragdollBoneTransforms = {ragHips, ragSpine};
    comp.ragdollBoneTransformRefs = {hips, spine};
    comp.ragdollRigidbodies = {*ragHips.getComponent<plat::Rigidbody>(),
                               *ragSpine.getComponent<plat::Rigidbody>()};
    comp.ragdollRigidbodyRefs = {hips, spine};
  }
  // The physics scene is static and outlives the test, so it is reset here as well as in SetUp.
  void TearDown() override {
    BridgeTest::TearDown();
    plat::PhysicsScene::resetForTests();
  }

  // Not owned; the object belongs to the scene and is built again by SetUp for each test.
  plat::GameObject* character = nullptr;
  RagdollComp comp;
};

TEST_F(RagdollCompTest, ActivationLeavesItActiveUnparentedAndInTheSkeletonsPose) {
  const plat::Transform& ragdoll = comp.ragdollGameObject->transform();
  // Taken before Activate, while the ragdoll is still a child of the character at (5, 0, 0).
  // Leaving the parent must keep the world position; keeping the local one instead would throw it
  // to the origin.
  const Vector3 ragdollPosition = ragdoll.position();
  comp.Activate();
  EXPECT_TRUE(comp.ragdollGameObject->activeInHierarchy());
  EXPECT_EQ(ragdoll.parent(), nullptr);
  EXPECT_EQ(ragdoll.position(), ragdollPosition);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(comp.ragdollBoneTransforms[i]->position(), comp.ragdollBoneTransformRefs[i]->position());
    EXPECT_EQ(comp.ragdollBoneTransforms[i]->rotation(), comp.ragdollBoneTransformRefs[i]->rotation());
  }
}

// Each body gets the whole impulse, not a share: 4 / mass 2 gives a velocity of 2. Split between
// the two bodies it would be 1. The velocity is read without running a physics step, so gravity
// has no part in it.
TEST_F(RagdollCompTest, ActivationWithAForcePushesEveryBody) {
  comp.Activate(Vector3{0.0f, 0.0f, 4.0f}, plat::ForceMode::Impulse);
  for (const auto& body : comp.ragdollRigidbodies) EXPECT_EQ(body->velocity(), (Vector3{0.0f, 0.0f, 2.0f}));
}

// Shortens one list on each side, so that both directions are covered: more bones than references,
// and fewer bodies than references. The mismatch is logged and the first pair is still synced.
TEST_F(RagdollCompTest, ListsOfUnequalLengthSyncWhatPairsUp) {
  comp.ragdollBoneTransformRefs.pop_back();
  comp.ragdollRigidbodies.pop_back();
  // RagSpine starts unrotated while Spine is turned 20 degrees about z, so a sync that wrongly
  // reached the unpaired bone would change this value.
  const Quaternion spineBefore = comp.ragdollBoneTransforms[1]->localRotation();
  // Called directly and not through Activate, so the ragdoll stays inactive and attached, and
  // local poses are what is compared.
  comp.SyncTransforms();
  EXPECT_TRUE(log().contains("2 bones but 1 references"));
  EXPECT_TRUE(log().contains("1 rigid bodies but 2 references"));
  EXPECT_EQ(comp.ragdollBoneTransforms[0]->localPosition(),
            comp.ragdollBoneTransformRefs[0]->localPosition());
  EXPECT_EQ(comp.ragdollBoneTransforms[1]->localRotation(), spineBefore);
}

}  // namespace
}  // namespace BridgeTest
