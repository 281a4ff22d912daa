// The game's one path from a tap to a torn building, played headless on the
// fixture level through scripted taps: two shooters fire two hooks each at the
// building, every hook flies, anchors and catches fragments, the camera moves
// to its stops, the destruction starts, the shooters walk back and the pull
// tears the caught fragments out of the building.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/physics/rigidbody_comp.hpp"
#include "ecs/d_time.hpp"
#include "game/camera/camera_movement_comp.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_initialize_system.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "shell/constants/animation_constants.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using States = LevelController::States;
using plat::Vector3;

class TapToDestructionTest : public LevelPlayTest {
 protected:
  static plat::DemolitionConnectivity& Building() { return *Settings().building; }
  static int ActivatedFragments() {
    const auto& list = Building().rigidList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& r) { return r && r->activation.activated; }));
  }
};

TEST_F(TapToDestructionTest, EveryHookAnchorsAndThePullTearsTheCaughtFragmentsOut) {
  PlayerData::SetDestructionRadiusLevel(1);  // radius 2: hooks anchored in front reach the fragments
  Play();
  ASSERT_EQ(Building().initShardAmount, 40);

  struct Shot {
    int shooter, hook;
    float x, y;
  };
  const Shot shots[] = {{0, 0, -0.5f, 1.0f}, {0, 1, 0.5f, 2.0f}, {1, 0, -0.5f, 2.0f}, {1, 1, 0.5f, 1.0f}};
  std::vector<Vector3> anchoredAt;
  for (const Shot& shot : shots) {
    SCOPED_TRACE("shooter " + std::to_string(shot.shooter) + ", hook " + std::to_string(shot.hook));
    ASSERT_TRUE(runUntil([&] { return Ready(shot.shooter); }));
    EXPECT_EQ(Manager().State, States::Game);
    const Entity hook = Hook(shot.shooter, shot.hook);
    const float distance =
        Vector3::distance(TransformOf(Shooter(shot.shooter)).position(), {shot.x, shot.y, BuildingFrontZ});

    // Fired and flying in the tap's frame, one frame of its reach time on its way.
    FireAt(shot.x, shot.y);
    ASSERT_TRUE(hook.HasComponent<RopeMovementComp>());
    EXPECT_EQ(ShooterOf(shot.shooter).ropeIx, shot.hook + 1);
    const RopeMovementComp& m = hook.GetComponent<RopeMovementComp>();
    const float t = Nuvak::Ecs::DTime::deltaTime / 0.3f;
    const Vector3 expected = m.startPos + (m.endPos - m.startPos) * t;
    EXPECT_NEAR(Vector3::distance(TransformOf(hook).position(), expected), 0.0f, 1e-4f);
    const auto& rope =
        hook.GetComponent<RopeParentComp>().verletEntity.GetComponent<RopeVerlet::RopeVerletComp>();
    EXPECT_NEAR(rope.segmentLength, 1.5f * distance / 1.75f, 1.0f) << "a rope of 1.5 times the tap distance";

    ASSERT_TRUE(runUntil([&] { return hook.HasComponent<ThrewRopeComp>(); }, 120));
    const ThrewRopeComp& threw = hook.GetComponent<ThrewRopeComp>();
    EXPECT_FALSE(threw.pullingShards.empty()) << "the hook caught fragments";
    for (const auto& shard : threw.pullingShards)
      EXPECT_NE(std::find(Building().hookedCols.begin(), Building().hookedCols.end(), shard),
                Building().hookedCols.end());
    anchoredAt.push_back(TransformOf(hook).position());
  }

  // The last anchoring decided the destruction; it takes effect in the next frame.
  EXPECT_EQ(Manager().newState, States::Destruction);
  EXPECT_EQ(ActivatedFragments(), 0) << "nothing is torn loose before the destruction";
  frames(1);
  ASSERT_EQ(Manager().State, States::Destruction);
  for (int s = 0; s < 2; ++s)
    for (int h = 0; h < 2; ++h) {
      const Entity hook = Hook(s, h);
      EXPECT_FALSE(hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
                       .yondraRigidbody->isKinematic());
      EXPECT_FALSE(TransformOf(hook).gameObject().getComponent<plat::Collider>()->isTrigger());
    }

  // The camera moves to its last stop and the shooters turn; they wait for it.
  EXPECT_TRUE(CameraMoving());
  EXPECT_EQ(C().camStopIx, 6);
  const Vector3 start0 = TransformOf(Shooter(0)).position();
  int framesMoving = 0;
  while (CameraMoving() && framesMoving < 600) {
    EXPECT_EQ(TransformOf(Shooter(0)).position(), start0) << "no step back while the camera moves";
    frames(1);
    ++framesMoving;
  }
  EXPECT_GT(framesMoving, 30);

  // The walk back, pulling.
  for (int s = 0; s < 2; ++s)
    ASSERT_TRUE(runUntil([s] {
      return InState(ModelAnimator(ShooterOf(s).characterModel),
                     AnimationConstants::Character_pullLoop_State());
    }));
  ASSERT_TRUE(runUntil([] {
    return !Shooter(0).HasComponent<ShooterMovementComp>() && !Shooter(1).HasComponent<ShooterMovementComp>();
  }));
  EXPECT_NEAR(TransformOf(Shooter(0)).position().z, -11.0f, 0.1f) << "5 units back";
  frames(60);

  // Every caught fragment is out of the building: activated, or in a split-off cluster.
  const std::vector<int>& held = Building().buildingCluster();
  for (const auto& shard : Building().hookedCols) {
    ASSERT_TRUE(shard);
    const auto* rigid = shard->gameObject().getComponent<plat::DemolitionRigid>();
    ASSERT_NE(rigid, nullptr);
    EXPECT_EQ(std::find(held.begin(), held.end(), Building().indexOf(*rigid)), held.end()) << shard->name();
  }
  EXPECT_GT(ActivatedFragments(), 0);
  // The hooks were pulled towards their shooters.
  for (int s = 0, i = 0; s < 2; ++s)
    for (int h = 0; h < 2; ++h, ++i)
      EXPECT_LT(TransformOf(Hook(s, h)).position().z, anchoredAt[static_cast<std::size_t>(i)].z - 0.5f);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace TheGame::Scripts::test
