// Anchoring on the fixture level: where a flying hook anchors (early on a
// surface the sphere cast meets, or at its end point with the tap's hit), what
// it catches, the anchored hook's rope data and hinge, and the building's list
// of hooked colliders.

#include "game/anchoring/rope_detection_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/shooter/destruction_permit_tag.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/math/bounds.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "shell/constants/physics_layers.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using plat::Vector3;

class RopeDetectionSystemTest : public LevelPlayTest {
 protected:
  /// Sends the second hook of the first shooter from `from` to `to` in 0.3 s, as
  /// if a tap had hit `to` with nothing there (the hit has no collider).
  static Entity Launch(Vector3 from, Vector3 to) {
    const Entity hook = Hook(0, 1);
    plat::Transform& t = TransformOf(hook);
    t.gameObject().getComponent<plat::Rigidbody>()->setIsKinematic(true);
    t.setPosition(from);
    RopeMovementComp m;
    m.shooter = Shooter(0);
    m.startPos = from;
    m.endPos = to;
    m.reachTimer = NuvakLib::Utils::Timer(0.3f);
    m.hit.point = to;
    hook.AddComponent(m);
    return hook;
  }
  static plat::HingeJoint* JointOf(Entity hook) {
    return TransformOf(hook).gameObject().getComponent<plat::HingeJoint>();
  }
};

TEST_F(RopeDetectionSystemTest, AHookAnchorsWhereTheCastMeetsTheBuildingAndCatchesTheFragmentsAround) {
  PlayerData::SetDestructionRadiusLevel(1);  // radius 2
  Play();
  const Entity hook = Hook(0, 0);
  auto& effect = TransformOf(hook).gameObject().addComponent<plat::ParticleSystem>();
  hook.GetComponent<RopeParentComp>().vfx = &effect;
  FireAt(-0.5f, 1.0f);
  Vector3 endPos;
  ASSERT_TRUE(runUntil([&] {
    if (hook.HasComponent<RopeMovementComp>()) endPos = hook.GetComponent<RopeMovementComp>().endPos;
    return hook.HasComponent<ThrewRopeComp>();
  }));
  EXPECT_FALSE(hook.HasComponent<RopeMovementComp>());
  const Vector3 at = TransformOf(hook).position();
  EXPECT_GT(Vector3::distance(at, endPos), RopeDetectionSystem::ArrivalDistance)
      << "early, before its end point";
  EXPECT_LE(at.z, BuildingFrontZ - 0.7f) << "the cast sphere's radius out from the front";
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(ShooterOf(0).ropeCount, 1);
  EXPECT_FALSE(Controller().HasTag<DestructionPermitTag>()) << "one of two hooks";

  const ThrewRopeComp& threw = hook.GetComponent<ThrewRopeComp>();
  EXPECT_EQ(threw.controller, Controller());
  EXPECT_EQ(threw.shooter, Shooter(0));
  EXPECT_FLOAT_EQ(threw.pullDistance, Vector3::distance(TransformOf(Shooter(0)).position(), at) + 1.0f);
  EXPECT_FALSE(threw.pullHarsh);

  // What was caught: every fragment whose centre lies within the radius, and
  // nothing whose box lies wholly outside it.
  const std::vector<plat::Ref<plat::Collider>>& caught = threw.pullingShards;
  ASSERT_FALSE(caught.empty());
  const auto isCaught = [&](const plat::Collider* c) {
    return std::any_of(caught.begin(), caught.end(), [c](const auto& r) { return r.get() == c; });
  };
  for (const auto& rigid : Settings().building->rigidList) {
    const plat::Collider* c = rigid->gameObject().getComponent<plat::Collider>();
    const plat::Bounds box = c->bounds();
    if (Vector3::distance(box.center, at) < 2.0f) {
      EXPECT_TRUE(isCaught(c)) << c->name();
    }
    if (isCaught(c)) {
      EXPECT_LE(std::sqrt(box.sqrDistance(at)), 2.0f + 1e-3f) << c->name();
      EXPECT_EQ(c->gameObject().layer(), PhysicsLayers::DestructableLayer());
    }
  }
  EXPECT_EQ(Settings().building->hookedCols, caught) << "handed to the building";

  // Joined by a spring hinge to the fragment it hit; still kinematic and a trigger.
  const plat::HingeJoint* joint = JointOf(hook);
  ASSERT_NE(joint, nullptr);
  ASSERT_TRUE(joint->connectedBody());
  EXPECT_NE(joint->connectedBody()->gameObject().getComponent<plat::DemolitionRigid>(), nullptr);
  EXPECT_TRUE(joint->useSpring());
  EXPECT_EQ(joint->spring().spring, 100.0f);
  EXPECT_EQ(joint->spring().damper, 70.0f);
  EXPECT_EQ(joint->spring().targetPosition, 0.0f);
  EXPECT_TRUE(joint->enableCollision());
  EXPECT_TRUE(TransformOf(hook).gameObject().getComponent<plat::Rigidbody>()->isKinematic());
  EXPECT_TRUE(TransformOf(hook).gameObject().getComponent<plat::Collider>()->isTrigger());
  frames(10);
  EXPECT_EQ(TransformOf(hook).position(), at) << "it keeps its pose";
}

TEST_F(RopeDetectionSystemTest, AHookWithNothingInReachFliesOnToItsEndPointAndHoldsToTheWorld) {
  Play();
  const Vector3 to{4, 6, -10};
  const Entity hook = Launch({0, 6, -10}, to);
  bool flewNearItsEnd = false;
  for (int frame = 0; frame < 60 && !hook.HasComponent<ThrewRopeComp>(); ++frame) {
    const float left = Vector3::distance(TransformOf(hook).position(), to);
    if (left > RopeDetectionSystem::ArrivalDistance && left < RopeDetectionSystem::CastLength)
      flewNearItsEnd = true;
    frames(1);
  }
  ASSERT_TRUE(hook.HasComponent<ThrewRopeComp>());
  EXPECT_TRUE(flewNearItsEnd) << "within the cast's length of its end, still flying";
  EXPECT_LE(Vector3::distance(TransformOf(hook).position(), to), RopeDetectionSystem::ArrivalDistance);
  EXPECT_TRUE(hook.GetComponent<ThrewRopeComp>().pullingShards.empty());
  ASSERT_NE(JointOf(hook), nullptr);
  EXPECT_FALSE(JointOf(hook)->connectedBody()) << "the tap's hit had no body";
  EXPECT_TRUE(Settings().building->hookedCols.empty());
}

TEST_F(RopeDetectionSystemTest, AHookPassingCloseByASideOfTheBuildingAnchorsThereEarly) {
  Play();
  // Along x, half a unit in front of the front face: the side at x = -1 comes
  // within the swept sphere's reach on the way.
  const Entity hook = Launch({-5, 1.5f, BuildingFrontZ - 0.5f}, {5, 1.5f, BuildingFrontZ - 0.5f});
  ASSERT_TRUE(runUntil([&] { return hook.HasComponent<ThrewRopeComp>(); }, 60));
  EXPECT_LT(TransformOf(hook).position().x, -1.0f) << "before reaching the building";
  ASSERT_NE(JointOf(hook), nullptr);
  EXPECT_TRUE(JointOf(hook)->connectedBody()) << "joined to the fragment the cast met";
}

}  // namespace
}  // namespace TheGame::Scripts::test
