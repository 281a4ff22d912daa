// The permit of a camera move: it waits for every hook of the shooter that
// fired before the active one to anchor, then the move starts in that frame.

#include "game/camera/camera_permit_system.hpp"

#include <gtest/gtest.h>

#include "game/camera/camera_initialize_tag.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

class CameraPermitSystemTest : public LevelPlayTest {};

TEST_F(CameraPermitSystemTest, TheMoveWaitsForEveryHookOfTheOldShooterAndStartsInTheFrameTheLastAnchors) {
  Play();
  C().oldShooter = Shooter(0);
  Controller().AddTag<CameraPermitTag>();
  frames(3);
  EXPECT_TRUE(Controller().HasTag<CameraPermitTag>());
  EXPECT_FALSE(CameraMoving());

  Hook(0, 0).AddComponent(ThrewRopeComp{});
  frames(3);
  EXPECT_TRUE(Controller().HasTag<CameraPermitTag>()) << "one of two anchored";
  EXPECT_FALSE(CameraMoving());

  Hook(0, 1).AddComponent(ThrewRopeComp{});
  const float before = Settings().camWalker.currentDistance;
  frames(1);
  EXPECT_FALSE(Controller().HasTag<CameraPermitTag>());
  EXPECT_FALSE(Controller().HasTag<CameraInitializeTag>()) << "used in the same frame";
  ASSERT_TRUE(CameraMoving());
  EXPECT_GT(Settings().camWalker.currentDistance, before) << "and the camera's walker already walked";
  EXPECT_EQ(C().camStopIx, 6);
}

}  // namespace
}  // namespace TheGame::Scripts::test
