// The turn of the shooters on the fixture level (two shooters of two hooks)
// and on a level with one shooter.

#include "game/shooter/shooter_selection_system.hpp"

#include <gtest/gtest.h>

#include "game/camera/camera_permit_tag.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

class ShooterSelectionSystemTest : public LevelPlayTest {};

TEST_F(ShooterSelectionSystemTest, TheTurnPassesInTheFrameAfterTheLastHookIsFiredWhileItStillFlies) {
  Play();
  ASSERT_TRUE(FireWhenReady(0, -0.5f, 1.0f));
  ASSERT_TRUE(FireWhenReady(0, 0.5f, 2.0f));
  // The tap's frame: the selection ran before the firing.
  EXPECT_EQ(C().activeShooter, Shooter(0));
  EXPECT_EQ(C().shooterIx, 0);
  EXPECT_FALSE(Controller().HasTag<CameraPermitTag>());

  frames(1);
  ASSERT_TRUE(Hook(0, 1).HasComponent<RopeMovementComp>()) << "the last hook still flies";
  EXPECT_EQ(C().activeShooter, Shooter(1));
  EXPECT_EQ(C().oldShooter, Shooter(0));
  EXPECT_EQ(C().shooterIx, 1);
  EXPECT_TRUE(Controller().HasTag<CameraPermitTag>()) << "the camera waits for the old shooter's hooks";

  // The last shooter keeps the turn after its own hooks.
  ShooterOf(1).ropeIx = 2;
  frames(3);
  EXPECT_EQ(C().activeShooter, Shooter(1));
  EXPECT_EQ(C().shooterIx, 1);
}

TEST_F(ShooterSelectionSystemTest, ALoneShooterKeepsTheTurn) {
  WriteLevel("OneShooter", [](plat::Json& scene) {
    ComponentOf(Node(scene, "settings"), "LevelSettingsMono")["levelSettings"]["shooters"] = {"#shooter1"};
  });
  Play("OneShooter");
  ASSERT_TRUE(FireWhenReady(0, -0.5f, 1.0f));
  ASSERT_TRUE(FireWhenReady(0, 0.5f, 2.0f));
  frames(60);
  EXPECT_EQ(C().activeShooter, Shooter(0));
  EXPECT_EQ(C().shooterIx, 0);
  EXPECT_EQ(C().oldShooter, Nuvak::Ecs::Entity{}) << "never set";
  EXPECT_FALSE(Controller().HasTag<CameraPermitTag>());
}

}  // namespace
}  // namespace TheGame::Scripts::test
