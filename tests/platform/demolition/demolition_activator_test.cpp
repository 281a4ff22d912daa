/*
 * Checks that a moving hook activates the inactive fragments within its reach, and that it breaks
 * already detached clusters only when demolishCluster is set. Each test plays a prepared building,
 * runs a frame so it is initialized, then places a hook and runs further frames for the contact to
 * take effect.
 */
#include "platform/demolition/demolition_activator.hpp"

#include <gtest/gtest.h>

#include "demolition_test.hpp"
#include "platform/demolition/demolition_cluster.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace plat::test {
namespace {

using DemolitionActivatorTest = DemolitionTest;

GameObject& hookAt(Vector3 position, float radius, bool demolishCluster) {
  GameObject& hook = GameObject::create("Hook");
  hook.transform().setPosition(position);
  hook.addComponent<SphereCollider>().setRadius(0.1f);
  hook.addComponent<Rigidbody>().setIsKinematic(true);
  auto& a = hook.addComponent<DemolitionActivator>();
  a.radius = radius;
  a.demolishCluster = demolishCluster;
  return hook;
}

TEST_F(DemolitionActivatorTest, ActivatesTheFragmentsItTouches) {
  GameObject& building = play(prepareBuilding(row(3, 10)));
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  // At the far end, reaching well into the last piece only.
  hookAt({3.2f, 0.75f, 0}, 0.6f, false);
  frames(2);
  int activated = 0;
  for (const auto& s : c.rigidList) {
    if (!s->activation.activated) continue;
    ++activated;
    // The reach begins at x = 3.2 - 0.6 = 2.6, so a fragment centred at or below 2 should not have
    // been activated.
    EXPECT_GT(s->place().x, 2.0f) << s->name();
  }
  EXPECT_GT(activated, 0);
  EXPECT_LT(activated, 10);
}

TEST_F(DemolitionActivatorTest, BreaksClustersOnlyWhenAskedTo) {
  GameObject& building = play(prepareBuilding(row(3, 10)));
  building.getComponent<DemolitionConnectivity>()->demolishable = false;
  frames(1);
  auto& c = *building.getComponent<DemolitionConnectivity>();
  // Without gravity the detached cluster does not fall away before the hooks are placed.
  Physics::setGravity(Vector3::zero());
  // Activating one fragment makes the connectivity check split the rest off as a single child
  // cluster, which the hooks then act on.
  c.rigidList[0]->activate();
  frames(1);
  ASSERT_EQ(c.tempChildClusters.size(), 1u);
  const std::size_t before = c.tempChildClusters[0]->shards.size();
  GameObject& passive = hookAt({1.5f, 0.75f, 0}, 0.5f, false);
  frames(2);
  EXPECT_EQ(c.tempChildClusters[0]->shards.size(), before);
  // The first hook is removed so that a later loss of fragments can only be credited to the
  // second.
  destroy(passive);
  hookAt({1.5f, 0.75f, 0}, 0.5f, true);
  frames(2);
  int listed = 0;
  // The shards are summed over every child cluster, since breaking one may leave several.
  for (const auto& cl : c.tempChildClusters) listed += static_cast<int>(cl->shards.size());
  EXPECT_LT(listed, static_cast<int>(before));
}

}  // namespace
}  // namespace plat::test
