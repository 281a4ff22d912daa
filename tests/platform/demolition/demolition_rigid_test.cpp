/*
 * Checks the life of a fragment from set-up to activation. Setting up a root copies its settings
 * to the fragments but initializes them only while the application counts as playing; a played
 * clone gets its rigid bodies in the first frame. From then on a fragment keeps its place without
 * gravity until a force or a joint drags it beyond its offset, or until it or its root is told to
 * break.
 */
#include "platform/demolition/demolition_rigid.hpp"

#include <gtest/gtest.h>

#include "demolition_test.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat::test {
namespace {

using DemolitionRigidTest = DemolitionTest;

// Looks at direct children only and keeps their order. A child without the component yields a null
// entry, so callers that can't be sure check for null.
std::vector<DemolitionRigid*> shardsOf(const GameObject& root) {
  std::vector<DemolitionRigid*> out;
  for (int i = 0; i < root.transform().childCount(); ++i) {
    out.push_back(root.transform().getChild(i).gameObject().getComponent<DemolitionRigid>());
  }
  return out;
}

TEST_F(DemolitionRigidTest, SetUpGivesEveryFragmentTheRootSettings) {
  GameObject& templ = prepareBuilding(row(2, 4));
  const auto* root = templ.getComponent<DemolitionRigid>();
  const auto shards = shardsOf(templ);
  ASSERT_EQ(shards.size(), 8u);
  for (const DemolitionRigid* s : shards) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->objectType, DemolitionRigid::ObjectType::Mesh);
    EXPECT_EQ(s->initialization, DemolitionRigid::InitType::AtStart);
    EXPECT_EQ(s->simulationType, DemolitionRigid::SimType::Inactive);
    EXPECT_EQ(s->physics.materialType, MaterialType::Glass);
    EXPECT_EQ(s->physics.massBy, DemolitionRigid::MassBy::MassProperty);
    // The default shard offset of the building layout, which the dragging tests below use as their
    // threshold.
    EXPECT_EQ(s->activation.byOffset, 1.25f);
    EXPECT_TRUE(s->activation.byConnectivity);
    EXPECT_EQ(s->activation.layer, destructable);
    EXPECT_FALSE(s->activation.activated);
    // Set up while not playing: nothing is initialized.
    EXPECT_FALSE(s->initialized());
    EXPECT_EQ(s->getComponent<Rigidbody>(), nullptr);
  }
  EXPECT_FALSE(root->initialized());
}

TEST_F(DemolitionRigidTest, TheApplicationIsPlayingSwitchGatesInitialization) {
  GameObject& templ = prepareBuilding(row(1, 3));
  // The switch is static and so applies to every building. It must be on again before the second
  // clone is played.
  DemolitionRigid::setApplicationIsPlaying(false);
  GameObject& paused = play(templ);
  frames(3);
  EXPECT_FALSE(paused.getComponent<DemolitionRigid>()->initialized());
  DemolitionRigid::setApplicationIsPlaying(true);
  GameObject& played = play(templ);
  frames(1);
  EXPECT_TRUE(played.getComponent<DemolitionRigid>()->initialized());
  for (const DemolitionRigid* s : shardsOf(played)) EXPECT_NE(s->getComponent<Rigidbody>(), nullptr);

  // A root set up while playing is initialized at once.
  GameObject& live = GameObject::create("Live");
  piece("P", &live.transform(), {{10, 1, 0}, {1, 1, 1}}).addComponent<MeshCollider>().setConvex(true);
  // This piece was not cut by the shatter component, so its collider is given the cube's geometry
  // by hand.
  live.transform().getChild(0).gameObject().getComponent<MeshCollider>()->setMesh(
      PrimitiveMeshes::shared(PrimitiveType::Cube)->vertices(),
      PrimitiveMeshes::shared(PrimitiveType::Cube)->triangles());
  auto& rigid = live.addComponent<DemolitionRigid>();
  rigid.objectType = DemolitionRigid::ObjectType::MeshRoot;
  rigid.setupRoot();
  // No frame is stepped here: both the root and its child must be ready as soon as the set-up
  // returns.
  EXPECT_TRUE(rigid.initialized());
  EXPECT_TRUE(shardsOf(live)[0]->initialized());
}

TEST_F(DemolitionRigidTest, InactiveFragmentsHoldTheirPlaceYetAForceMovesThem) {
  ground();
  GameObject& building = play(prepareBuilding(row(2, 6)));
  frames(120);  // two seconds
  const auto shards = shardsOf(building);
  for (const DemolitionRigid* s : shards) {
    // Measured against the fragment's resting place: less than a tenth of a millimetre of drift in
    // two seconds.
    EXPECT_LT((s->transform().position() - s->place()).magnitude(), 1e-4f) << s->name();
    EXPECT_FALSE(s->activation.activated);
  }
  Rigidbody* pushed = shards[0]->getComponent<Rigidbody>();
  ASSERT_NE(pushed, nullptr);
  EXPECT_FALSE(pushed->useGravity());
  const Vector3 start = shards[0]->transform().position();
  // A steady pull toward -z drags the fragment out past the offset, and it activates.
  ASSERT_TRUE(runUntil(
      [&] {
        // The condition also does the pushing. A force of this mode acts for one physics step
        // only, so it is added again on each call, and it stops once the fragment has activated.
        if (!shards[0]->activation.activated) pushed->addForce({0, 0, -20}, ForceMode::Force);
        return shards[0]->activation.activated;
      },
      600));
  EXPECT_GT((shards[0]->transform().position() - start).magnitude(), 1.25f);
  // Activation hands the fragment over to gravity and moves it to the destructible layer.
  EXPECT_TRUE(pushed->useGravity());
  EXPECT_EQ(shards[0]->gameObject().layer(), destructable);
  // The others stayed where they were.
  for (std::size_t i = 1; i < shards.size(); ++i) EXPECT_FALSE(shards[i]->activation.activated);
}

TEST_F(DemolitionRigidTest, AJointDragsAnInactiveFragment) {
  GameObject& building = play(prepareBuilding(row(2, 6)));
  frames(1);
  const auto shards = shardsOf(building);
  DemolitionRigid& held = *shards[3];
  GameObject& hook = GameObject::create("Hook");
  hook.transform().setPosition(held.transform().position() + Vector3{0, 0, -0.6f});
  auto& body = hook.addComponent<Rigidbody>();
  // Kinematic, so the pull of the joint can't drag the hook back; only the moves below shift it.
  body.setIsKinematic(true);
  auto& joint = hook.addComponent<HingeJoint>();
  joint.setConnectedBody(held.getComponent<Rigidbody>());
  joint.setUseSpring(true);
  joint.setSpring({100, 70, 0});
  const Vector3 start = held.transform().position();
  // The hook moves away at 1 m/s; the fragment follows and, past the offset, activates.
  ASSERT_TRUE(runUntil(
      [&] {
        // One sixtieth of a metre per call at 60 frames a second. The limit of 300 allows 5 m of
        // travel, four times the offset of 1.25.
        body.movePosition(hook.transform().position() + Vector3{0, 0, -1.0f / 60.0f});
        return held.activation.activated;
      },
      300));
  EXPECT_GT((held.transform().position() - start).magnitude(), 1.25f);
  EXPECT_LT(held.transform().position().z, start.z - 1.0f);
}

TEST_F(DemolitionRigidTest, AnActivatedFragmentFallsAndTheRootDemolishesAll) {
  ground();
  GameObject& building = play(prepareBuilding(row(1, 4)));
  frames(2);
  const auto shards = shardsOf(building);
  const float y0 = shards[0]->transform().position().y;
  shards[0]->activate();
  EXPECT_TRUE(shards[0]->activation.activated);
  // One fragment is already active at this point; demolishing the root must activate the other
  // three and leave that one active.
  building.getComponent<DemolitionRigid>()->demolish();
  for (const DemolitionRigid* s : shardsOf(building)) {
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->activation.activated);
  }
  frames(30);
  EXPECT_LT(shards[0]->transform().position().y, y0);
}

TEST_F(DemolitionRigidTest, SetUpOnAFragmentIsAnError) {
  GameObject& go = GameObject::create("Shard");
  // The object type is left at its default, which is not a root. The live building above sets the
  // mesh root type before its set-up for this reason.
  go.addComponent<DemolitionRigid>().setupRoot();
  EXPECT_EQ(log().count("set-up needs a root object"), 1);
}

}  // namespace
}  // namespace plat::test
