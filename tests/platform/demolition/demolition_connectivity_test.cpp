/*
 * Checks how a building comes apart once one of its fragments activates. Each test clones a
 * template and steps one frame, in which the fragments are collected and linked into a graph. An
 * activation then requests a check, and the next frame carries it out: hooked fragments activate,
 * and the rest leave the building's own cluster as falling clusters grouped by their links. The
 * tests read the outcome from the fragment list, the hooked colliders, the building cluster and
 * the listed child clusters of the connectivity component.
 */
#include "platform/demolition/demolition_connectivity.hpp"

#include <gtest/gtest.h>

#include "demolition_test.hpp"
#include "platform/demolition/demolition_cluster.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat::test {
namespace {

using DemolitionConnectivityTest = DemolitionTest;

// Activated fragments are in none of these lists, so the sum tells how many still hang together:
// 30 fragments less one hooked and one activated leave 28.
int listedShards(const DemolitionConnectivity& c) {
  int n = 0;
  for (const auto& cluster : c.tempChildClusters) n += static_cast<int>(cluster->shards.size());
  return n;
}

TEST_F(DemolitionConnectivityTest, StartBuildsOneLinkedClusterOfEveryFragment) {
  GameObject& building = play(prepareBuilding(row(3, 10)));
  auto& c = *building.getComponent<DemolitionConnectivity>();
  // Cloning alone collects nothing. The list fills during the first frame, so a test that indexes
  // it must step a frame first.
  EXPECT_TRUE(c.rigidList.empty());
  frames(1);
  ASSERT_TRUE(c.initialized());
  ASSERT_EQ(c.rigidList.size(), 30u);
  EXPECT_EQ(c.initShardAmount, 30);
  EXPECT_EQ(c.buildingCluster().size(), 30u);
  EXPECT_TRUE(c.hookedCols.empty());
  EXPECT_TRUE(c.tempChildClusters.empty());
  for (int i = 0; i < 30; ++i) {
    // The list keeps the order of the children under the root. Other tests rely on this to pick a
    // piece by index: with 8 fragments per piece, 8 to 15 are the second piece.
    EXPECT_EQ(c.rigidList[i].get(),
              building.transform().getChild(i).gameObject().getComponent<DemolitionRigid>());
    EXPECT_FALSE(c.graph().neighbours(i).empty());
    // Links must go both ways, otherwise the grouping would depend on which fragment it starts
    // from.
    for (int n : c.graph().neighbours(i)) EXPECT_TRUE(c.graph().linked(n, i));
  }
  // The three pieces touch: the links join them into one group.
  std::vector<int> all(30);
  for (int i = 0; i < 30; ++i) all[i] = i;
  EXPECT_EQ(c.graph().groups(all).size(), 1u);
}

TEST_F(DemolitionConnectivityTest, TheThreeWallsFormOneStructure) {
  GameObject& building = play(prepareBuilding(threeWalls(5)));
  frames(1);
  const auto& c = *building.getComponent<DemolitionConnectivity>();
  // 2 + 4 + 4 pieces at 30 fragments each make 300.
  EXPECT_EQ(c.initShardAmount, 300);
  EXPECT_EQ(c.graph().groups(c.buildingCluster()).size(), 1u);
}

TEST_F(DemolitionConnectivityTest, PiecesApartLinkOnlyWithinExpand) {
  // Three pieces 5 cm apart: linked only when expand bridges the gap.
  for (float expand : {0.0f, 0.1f}) {
    SCOPED_TRACE(expand);
    BuildingLayout layout = row(3, 6);
    // Piece i moves by i times 0.05, so each neighbouring pair ends up 0.05 apart. An expand of 0
    // leaves three separate groups, while 0.1 reaches over both gaps and gives one.
    for (int i = 0; i < 3; ++i) layout.walls[0][i].centre.x += 0.05f * static_cast<float>(i);
    layout.expand = expand;
    GameObject& building = play(prepareBuilding(layout));
    frames(1);
    const auto& c = *building.getComponent<DemolitionConnectivity>();
    EXPECT_EQ(c.graph().groups(c.buildingCluster()).size(), expand > 0 ? 1u : 3u);
  }
}

TEST_F(DemolitionConnectivityTest, HookedFragmentsWaitForAnActivationThenAreCutLoose) {
  ground();
  GameObject& building = play(prepareBuilding(row(3, 10)));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  DemolitionRigid& hooked = *c.rigidList[4];
  c.hookedCols.emplace_back(hooked.getComponent<Collider>());
  frames(30);
  // Hooking by itself triggers nothing: after 30 frames the fragment still holds and no check is
  // pending.
  EXPECT_FALSE(hooked.activation.activated);
  EXPECT_TRUE(c.tempChildClusters.empty());
  EXPECT_FALSE(c.checkRequested());

  // Some other fragment activates: one check runs at the next frame update.
  DemolitionRigid& other = *c.rigidList[20];
  other.activate();
  // Activating only raises the request. The splitting happens in the frame stepped next, so the
  // clusters can't be read before it.
  EXPECT_TRUE(c.checkRequested());
  frames(1);
  EXPECT_TRUE(hooked.activation.activated);
  ASSERT_EQ(c.tempChildClusters.size(), 1u);
  // 30 less the hooked fragment and the one activated by hand. The 28 left are still linked to
  // each other, hence a single cluster.
  EXPECT_EQ(c.tempChildClusters[0]->shards.size(), 28u);
  EXPECT_TRUE(c.buildingCluster().empty());
  EXPECT_TRUE(c.checksStopped());
  EXPECT_EQ(listedShards(c), 28);
  for (const auto& s : c.tempChildClusters[0]->shards) {
    EXPECT_NE(s->cluster(), nullptr);
    EXPECT_EQ(s->getComponent<Rigidbody>(), nullptr);  // the cluster's body carries it
    EXPECT_FALSE(s->activation.activated);
  }
  // Later activations request no check.
  c.rigidList[0]->activate();
  // The first check has already emptied the building cluster and stopped the checks, so there is
  // nothing left to split.
  EXPECT_FALSE(c.checkRequested());
}

TEST_F(DemolitionConnectivityTest, ACutThroughTheWallDropsBothSidesAsClusters) {
  // Hook every fragment of the second piece: the wall falls in two. Nothing holds
  // the smaller side (one piece against two), so it does not wait in the air for a
  // later check: both sides become falling clusters at once and checks stop.
  BuildingLayout layout = row(4, 8);
  GameObject& building = play(prepareBuilding(layout));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  // At 8 fragments per piece, indexes 8 to 15 are the whole second piece. Of the 32 fragments, 8
  // remain on the left and 16 on the right, 24 in all.
  for (int i = 8; i < 16; ++i) c.hookedCols.emplace_back(c.rigidList[i]->getComponent<Collider>());
  c.rigidList[8]->activate();
  frames(1);
  for (int i = 8; i < 16; ++i) EXPECT_TRUE(c.rigidList[i]->activation.activated);
  ASSERT_EQ(c.tempChildClusters.size(), 2u);
  // The larger group is listed first, which is why the position checks below expect the right side
  // at index 0 and the left side at index 1.
  EXPECT_EQ(c.tempChildClusters[0]->shards.size(), 16u);
  EXPECT_EQ(c.tempChildClusters[1]->shards.size(), 8u);
  EXPECT_TRUE(c.buildingCluster().empty());
  EXPECT_TRUE(c.checksStopped());
  EXPECT_EQ(listedShards(c), 24);
  for (const auto& s : c.tempChildClusters[0]->shards) EXPECT_GT(s->transform().position().x, 2.0f);
  for (const auto& s : c.tempChildClusters[1]->shards) {
    EXPECT_LT(s->transform().position().x, 1.0f);
    EXPECT_NE(s->cluster(), nullptr);
  }
  // With no ground below, the side that stayed falls like the other.
  const Ref<Transform> stayed(c.rigidList[0]->transform());
  const float height = stayed->position().y;
  frames(30);
  // 30 frames are half a second, in which a free fall covers about 1.2 m, so 0.5 m leaves a wide
  // margin.
  EXPECT_LT(stayed->position().y, height - 0.5f);
}

TEST_F(DemolitionConnectivityTest, AHookedColliderOfNoFragmentIsLoggedOnce) {
  GameObject& building = play(prepareBuilding(row(1, 4)));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  GameObject& stranger = GameObject::create("Stranger");
  c.hookedCols.emplace_back(&stranger.addComponent<BoxCollider>());
  // An empty reference is reported in the same way as a collider that has been destroyed.
  c.hookedCols.emplace_back();
  c.rigidList[0]->activate();
  frames(1);
  EXPECT_EQ(log().count("hooked collider Stranger belongs to no fragment"), 1);
  EXPECT_EQ(log().count("hooked collider (destroyed) belongs to no fragment"), 1);
  ASSERT_EQ(c.tempChildClusters.size(), 1u);
  // The two unusable entries don't stop the check: the 3 fragments left of 4 still split off.
  EXPECT_EQ(c.tempChildClusters[0]->shards.size(), 3u);
}

TEST_F(DemolitionConnectivityTest, AClonePlaysOnItsOwnFragmentsAndSharesMeshes) {
  GameObject& templ = prepareBuilding(row(2, 5));
  GameObject& a = play(templ);
  GameObject& b = play(templ);
  frames(1);
  auto& ca = *a.getComponent<DemolitionConnectivity>();
  auto& cb = *b.getComponent<DemolitionConnectivity>();
  ASSERT_EQ(ca.rigidList.size(), 10u);
  ASSERT_EQ(cb.rigidList.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(ca.rigidList[i]->transform().isChildOf(a.transform()));
    EXPECT_TRUE(cb.rigidList[i]->transform().isChildOf(b.transform()));
    const auto* original = templ.transform().getChild(i).gameObject().getComponent<MeshFilter>();
    // Compares pointers, not contents: both clones must use the very mesh object of the template.
    EXPECT_EQ(ca.rigidList[i]->getComponent<MeshFilter>()->sharedMesh(), original->sharedMesh());
  }
  // The root's reference to its sound has to point into the clone. If it still led to the
  // template, the clone would play through a deactivated object.
  EXPECT_EQ(a.getComponent<DemolitionRigid>()->sound.get(), a.getComponent<DemolitionSound>());
  // Breaking one clone leaves the other and the template as they were.
  ca.rigidList[0]->activate();
  frames(1);
  EXPECT_EQ(ca.tempChildClusters.size(), 1u);
  EXPECT_TRUE(cb.tempChildClusters.empty());
  EXPECT_FALSE(cb.rigidList[0]->activation.activated);
  EXPECT_FALSE(
      templ.transform().getChild(0).gameObject().getComponent<DemolitionRigid>()->activation.activated);
}

TEST_F(DemolitionConnectivityTest, WithoutClusterizeTheSplitOffFragmentsActivate) {
  GameObject& templ = prepareBuilding(row(2, 5));
  // Set on the template before cloning, so that the played copy starts with it.
  templ.getComponent<DemolitionConnectivity>()->clusterize = false;
  GameObject& building = play(templ);
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  c.rigidList[0]->activate();
  frames(1);
  EXPECT_TRUE(c.tempChildClusters.empty());
  // One fragment was activated by hand; the other nine activate in the check instead of being
  // gathered into a cluster.
  for (const auto& s : c.rigidList) EXPECT_TRUE(s->activation.activated);
}

}  // namespace
}  // namespace plat::test
