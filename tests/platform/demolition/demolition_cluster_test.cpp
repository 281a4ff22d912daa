#include "platform/demolition/demolition_cluster.hpp"

#include <gtest/gtest.h>

#include <set>

#include "demolition_test.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat::test {
namespace {

using DemolitionClusterTest = DemolitionTest;

// Every listed cluster holds exactly the fragments in it; no fragment is both
// listed and activated; listed plus activated plus the building's own cover all.
void expectConsistent(const DemolitionConnectivity& c) {
  std::set<const DemolitionRigid*> seen;
  for (const auto& cluster : c.tempChildClusters) {
    for (const auto& s : cluster->shards) {
      ASSERT_TRUE(s);
      EXPECT_TRUE(seen.insert(s.get()).second) << "listed twice: " << s->name();
      EXPECT_FALSE(s->activation.activated) << s->name();
      ASSERT_NE(s->cluster(), nullptr);
      EXPECT_EQ(s->cluster()->listed().get(), cluster.get());
      EXPECT_TRUE(s->transform().isChildOf(s->cluster()->transform()));
    }
  }
  int activated = 0;
  for (const auto& s : c.rigidList) activated += s->activation.activated;
  EXPECT_EQ(static_cast<int>(seen.size()) + activated + static_cast<int>(c.buildingCluster().size()),
            c.initShardAmount);
}

TEST_F(DemolitionClusterTest, ASplitOffClusterFallsAsOneBody) {
  ground();
  // A wall lifted 2 m above the ground: once split off it falls as one piece.
  BuildingLayout layout = row(2, 6);
  for (auto& p : layout.walls[0]) p.centre.y += 2;
  GameObject& building = play(prepareBuilding(layout));
  building.getComponent<DemolitionConnectivity>()->demolishable = false;
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  c.rigidList[0]->activate();
  frames(1);
  ASSERT_EQ(c.tempChildClusters.size(), 1u);
  DemolitionCluster* cluster = c.rigidList[1]->cluster();
  ASSERT_NE(cluster, nullptr);
  const Vector3 gap = c.rigidList[2]->transform().position() - c.rigidList[7]->transform().position();
  const float y0 = c.rigidList[5]->transform().position().y;
  frames(20);
  // Falling freely for a third of a second, all together.
  const float fallen = y0 - c.rigidList[5]->transform().position().y;
  EXPECT_GT(fallen, 0.3f);
  EXPECT_LT(fallen, 0.7f);
  const Vector3 gapNow = c.rigidList[2]->transform().position() - c.rigidList[7]->transform().position();
  // Rigidly: distances inside it stay (it may turn a little where the freed fragment rubs it).
  EXPECT_NEAR(gap.magnitude(), gapNow.magnitude(), 1e-4f);
  frames(200);
  // Not demolishable: it lands whole.
  EXPECT_EQ(c.tempChildClusters[0]->shards.size(), 11u);
  expectConsistent(c);
}

TEST_F(DemolitionClusterTest, AHardLandingBreaksItWhereItLands) {
  ground();
  BuildingLayout layout = row(3, 10);
  for (auto& p : layout.walls[0]) p.centre.y += 3;
  GameObject& building = play(prepareBuilding(layout));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  c.rigidList[29]->activate();
  frames(1);
  ASSERT_EQ(c.tempChildClusters.size(), 1u);
  ASSERT_EQ(c.tempChildClusters[0]->shards.size(), 29u);
  frames(300);
  int listed = 0;
  for (const auto& cl : c.tempChildClusters) listed += static_cast<int>(cl->shards.size());
  EXPECT_LT(listed, 29);
  // The bottom fragments struck the ground and broke away.
  int brokenLow = 0;
  for (const auto& s : c.rigidList) brokenLow += s->activation.activated && s->place().y < 3.4f;
  EXPECT_GT(brokenLow, 0);
  expectConsistent(c);
}

TEST_F(DemolitionClusterTest, BreakingRegroupsTheRestByLinks) {
  // A long wall split off at once, then broken in its middle piece: the two
  // ends become two clusters (the larger stays the listed one).
  GameObject& building = play(prepareBuilding(row(5, 4)));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  for (int i = 0; i < 4; ++i) c.hookedCols.emplace_back(c.rigidList[i]->getComponent<Collider>());
  c.rigidList[0]->activate();
  frames(1);
  ASSERT_EQ(c.tempChildClusters.size(), 1u);  // pieces 1-4 (16 fragments)
  DemolitionCluster* cluster = c.rigidList[4]->cluster();
  ASSERT_NE(cluster, nullptr);
  cluster->breakShards({8, 9, 10, 11});  // piece 2
  EXPECT_EQ(c.tempChildClusters.size(), 2u);
  EXPECT_EQ(c.tempChildClusters[0]->shards.size() + c.tempChildClusters[1]->shards.size(), 12u);
  for (int i = 8; i < 12; ++i) EXPECT_TRUE(c.rigidList[i]->activation.activated);
  EXPECT_NE(c.rigidList[4]->cluster(), c.rigidList[12]->cluster());
  expectConsistent(c);
  frames(2);
  expectConsistent(c);

  // Demolishing a cluster frees every fragment and empties its list.
  DemolitionCluster* left = c.rigidList[4]->cluster();
  const auto listed = left->listed();
  left->demolish();
  EXPECT_TRUE(listed->shards.empty());
  for (int i = 4; i < 8; ++i) EXPECT_TRUE(c.rigidList[i]->activation.activated);
  frames(1);
  expectConsistent(c);
}

TEST_F(DemolitionClusterTest, AJointOnAFragmentMovesToTheClusterBody) {
  GameObject& building = play(prepareBuilding(row(2, 4)));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  GameObject& hook = GameObject::create("Hook");
  hook.transform().setPosition(c.rigidList[5]->transform().position() + Vector3{0, 0, -0.5f});
  hook.addComponent<Rigidbody>().setIsKinematic(true);
  auto& joint = hook.addComponent<HingeJoint>();
  joint.setConnectedBody(c.rigidList[5]->getComponent<Rigidbody>());
  c.rigidList[0]->activate();
  frames(1);
  ASSERT_NE(c.rigidList[5]->cluster(), nullptr);
  EXPECT_EQ(joint.connectedBody().get(), c.rigidList[5]->cluster()->getComponent<Rigidbody>());
}

}  // namespace
}  // namespace plat::test
