// The reload of the next hook after a shot: it shrinks where it lies, is
// mounted on the gun, grows back, and the shooter takes taps again.

#include "game/shooter/rope_reload_system.hpp"

#include <gtest/gtest.h>

#include "ecs/d_time.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "platform/core/player.hpp"
#include "platform/physics/rigidbody.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::Ecs::Entity;
using plat::Vector3;

class RopeReloadSystemTest : public LevelPlayTest {};

TEST_F(RopeReloadSystemTest, TheNextHookShrinksWhereItLiesThenGrowsBackOnTheGun) {
  Play();
  const Entity next = Hook(0, 1);
  plat::Transform& hook = TransformOf(next);
  plat::Transform& model = *next.GetComponent<RopeParentComp>().gfx;
  const float dt = plat::Player::virtualFrameTime();
  FireAt(-0.5f, 1.0f);

  // The tap's frame already shrank it by one frame of its 0.2 s.
  int frame = 1;
  EXPECT_NEAR(model.localScale().x, 1.0f - dt / 0.2f, 1e-5f);
  // It shrinks where it lies, beside the shooter, until it is mounted.
  while (hook.parent() == nullptr && frame < 60) {
    EXPECT_NEAR(model.localScale().x, std::max(0.0f, 1.0f - static_cast<float>(frame) * dt / 0.2f), 1e-4f);
    frames(1);
    ++frame;
  }
  // Mounted in the frame after the shrink ended, and grown by one frame there.
  EXPECT_GE(frame, 13);
  EXPECT_EQ(hook.parent(), ShooterOf(0).ropeEndTransform.get());
  EXPECT_EQ(hook.localPosition(), Vector3(0, 0, 0.5f));
  EXPECT_EQ(hook.localRotation(), plat::Quaternion::identity());
  EXPECT_TRUE(hook.gameObject().getComponent<plat::Rigidbody>()->isKinematic());
  EXPECT_NEAR(model.localScale().x, dt / 0.2f, 1e-4f);

  ASSERT_TRUE(runUntil([] { return !Shooter(0).HasComponent<RopeReloadComp>(); }, 30));
  EXPECT_EQ(model.localScale(), Vector3(1, 1, 1)) << "back to the fired hook's size";
}

TEST_F(RopeReloadSystemTest, TheNextTapIsTakenNoEarlierThanTwiceTheReloadDurationAfterTheShot) {
  Play();
  FireAt(-0.5f, 1.0f);
  int framesAfterShot = 0;
  while (ShooterOf(0).ropeIx == 1 && framesAfterShot < 120) {
    TapAt({0.5f, 2.0f, BuildingFrontZ});
    frames(1);
    ++framesAfterShot;
  }
  ASSERT_EQ(ShooterOf(0).ropeIx, 2);
  const float seconds = static_cast<float>(framesAfterShot) * plat::Player::virtualFrameTime();
  EXPECT_GE(seconds, 0.4f - 1e-4f);
  EXPECT_LE(seconds, 0.4f + 3.0f / 60.0f);
}

}  // namespace
}  // namespace TheGame::Scripts::test
