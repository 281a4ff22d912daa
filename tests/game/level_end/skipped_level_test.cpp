// A level whose building could not be made (the level counts as passed and
// has no building, no camera entity): the outcome's systems leave it alone in
// every state they run in.

#include <gtest/gtest.h>

#include "game/collectibles/manual_collectible_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "tests/game/outcome_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using States = LevelController::States;

using SkippedLevelTest = OutcomeTest;

TEST_F(SkippedLevelTest, TheOutcomeSystemsDoNothingWithoutABuilding) {
  // Without a level list the next level cannot load, so the skipped one stays.
  LoadOutcome([](plat::Json& scene) {
    plat::Json kept = plat::Json::array();
    for (const plat::Json& node : scene)
      if (node.value("id", "") != "building") kept.push_back(node);
    scene = kept;
  });
  ASSERT_TRUE(Settings().skipped);
  const int errors = Errors();
  auto& c = C();
  // The set-up stopped before the shooters; as if it had not.
  for (const auto& shooter : Settings().shooters) c.shooters.push_back(shooter->entity);
  ASSERT_EQ(c.shooters.size(), 2u);
  c.shooterIx = 1;
  c.activeShooter = c.shooters.back();
  c.activeShooter.RemoveComponent<ShooterMovementComp>();
  c.destructionPercentage = 30;
  c.spawnCoinCount = 5;

  Enter(States::Destruction);
  frames(10);
  EXPECT_FALSE(log().contains("Detect Stop"));
  EXPECT_EQ(c.oldDestructionPercentage, 0) << "no feedback without a building";
  Enter(States::LevelEndTransition);
  frames(10);
  EXPECT_EQ(c.spawnCoinCount, 5);
  EXPECT_EQ(Count<ManualCollectibleComp>(), 0);
  EXPECT_EQ(Errors(), errors);
}

}  // namespace
}  // namespace TheGame::Scripts::test
