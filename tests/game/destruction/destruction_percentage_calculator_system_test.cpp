// The destruction percentage from the split-off clusters of the fixture's
// building (40 fragments), with cluster lists set up directly for exact
// counts, and the in-game bar's ease and colour.

#include "game/destruction/destruction_percentage_calculator_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/level_end_panels/percentage_comp.hpp"
#include "platform/demolition/cluster.hpp"
#include "platform/demolition/demolition_cluster.hpp"
#include "platform/math/color.hpp"
#include "tests/game/outcome_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using States = LevelController::States;

class DestructionPercentageTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    LoadOutcome();
    Enter(States::Destruction);
  }

  static plat::DemolitionConnectivity& Building() { return *Settings().building; }
  /// Clusters holding these numbers of fragments (the handles stay empty: only the counts matter).
  static void ListClusters(const std::vector<int>& sizes) {
    auto& clusters = Building().tempChildClusters;
    clusters.clear();
    for (const int size : sizes) {
      auto cluster = std::make_shared<plat::Cluster>();
      cluster->shards.resize(static_cast<std::size_t>(size));
      clusters.push_back(cluster);
    }
  }
  static plat::Image& Bar() {
    return *C().percentageBar->entity.GetComponent<PercentageComp>().percentageBar;
  }
};

TEST_F(DestructionPercentageTest, HeldFragmentsGiveTheRoundedUpShareTornLoose) {
  struct Case {
    int initial;
    std::vector<int> held;
    int before;
    int expected;
  };
  const Case cases[] = {
      {300, {200}, 0, 34},           // 33.33.. rounded up
      {300, {100, 50}, 0, 50},       // exactly half
      {100, {57}, 0, 43},            // single precision without fused multiply-add
      {300, {100, 100, 100}, 7, 0},  // every fragment still held
      {300, {}, 20, 20},             // an intact building keeps the last value
      {300, {0, 0}, 20, 20},         // clusters that lost all their fragments too
      {300, {10}, 100, 100},         // frozen once complete
      {300, {299}, 42, 1},           // recomputed downwards as the Parts' formula says
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.expected);
    Building().initShardAmount = k.initial;
    ListClusters(k.held);
    C().destructionPercentage = k.before;
    frames(1);
    EXPECT_EQ(C().destructionPercentage, k.expected);
  }
}

TEST_F(DestructionPercentageTest, FragmentsSplitOffTheFixturesBuildingCount) {
  plat::DemolitionConnectivity& building = Building();
  ASSERT_EQ(building.initShardAmount, 40);
  ASSERT_TRUE(building.tempChildClusters.empty());
  plat::DemolitionCluster::create(building, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  frames(1);
  ASSERT_EQ(building.tempChildClusters.size(), 1u);
  EXPECT_EQ(building.tempChildClusters[0]->shards.size(), 10u);
  EXPECT_EQ(C().destructionPercentage, 75);
}

TEST_F(DestructionPercentageTest, TheBarEasesTowardThePercentageAtAFrameRateIndependentPace) {
  Building().initShardAmount = 100;
  ListClusters({40});  // 60 %
  Bar().setFillAmount(0.0f);
  frame(1.0f / 60.0f);
  // 1 - e^(-4/60) of the gap in one frame of 1/60 s.
  EXPECT_NEAR(Bar().fillAmount(), 0.6 * (1.0 - std::exp(-4.0 / 60.0)), 1e-6);

  Bar().setFillAmount(0.2f);
  frame(0.25f);
  EXPECT_NEAR(Bar().fillAmount(), 0.2 + 0.4 * (1.0 - std::exp(-1.0)), 1e-6);

  // Long frames do not overshoot.
  for (int i = 0; i < 20; ++i) frame(0.25f);
  EXPECT_NEAR(Bar().fillAmount(), 0.6f, 1e-4);
  EXPECT_LE(Bar().fillAmount(), 0.6f);
}

TEST_F(DestructionPercentageTest, TheBarIsRedBelowTheGoalAndGreenFromIt) {
  const plat::Color red(1.0f, 74.0f / 255.0f, 74.0f / 255.0f, 1.0f);
  const plat::Color green(83.0f / 255.0f, 237.0f / 255.0f, 32.0f / 255.0f, 1.0f);
  struct Case {
    int percentage;
    plat::Color colour;
  };
  // The fixture's goal is 75; the empty cluster list keeps the percentage set here.
  ListClusters({});
  for (const Case& k : {Case{74, red}, Case{75, green}, Case{100, green}, Case{0, red}}) {
    SCOPED_TRACE(k.percentage);
    C().destructionPercentage = k.percentage;
    frames(1);
    EXPECT_EQ(Bar().color(), k.colour);
  }
}

TEST_F(DestructionPercentageTest, OnlyDestructionMovesThePercentage) {
  Building().initShardAmount = 100;
  ListClusters({50});
  Enter(States::Paused);
  frames(3);
  EXPECT_EQ(C().destructionPercentage, 0);
  Enter(States::Destruction);
  EXPECT_EQ(C().destructionPercentage, 50);
}

}  // namespace
}  // namespace TheGame::Scripts::test
