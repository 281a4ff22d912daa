/*
 * Checks that pools of scene clones lend out the view released last, switch it on while it is lent
 * and park it inactive when it returns. The fixture builds a Cube prefab and a container at x = 5
 * before each test, and the pools clone the prefab under that container. Views are compared by
 * address, so the tests can tell a reused clone from a new one.
 */
#include "foundation/collections/mono_pool.hpp"

#include <gtest/gtest.h>

#include "foundation/collections/game_object_pool.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/script.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"

namespace {

using NuvakLib::DataStructures::GameObjectPool;
using NuvakLib::DataStructures::MonoPool;
using plat::GameObject;
using plat::Vector3;

class CubeView : public plat::Script {
 public:
  int id = 0;
};

class PoolTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prefab = &plat::testkit::SceneBuilder("Cube").add<CubeView>().build();
    container = &plat::testkit::SceneBuilder("Container").at({5, 0, 0}).build();
  }
  GameObject* prefab = nullptr;
  GameObject* container = nullptr;
};

TEST_F(PoolTest, MonoPoolStartsWithOneInactiveCloneAndReusesLastReleased) {
  MonoPool<CubeView> pool(*prefab->getComponent<CubeView>(), container->transform());
  ASSERT_EQ(pool.AvailableViews().size(), 1u);
  const plat::Ref<CubeView> premade = pool.AvailableViews()[0];
  EXPECT_FALSE(premade->gameObject().activeSelf());
  EXPECT_EQ(premade->transform().parent(), &container->transform());
  // The two are the prefab's own view and the premade clone; the clone is inactive, so the search
  // has to include inactive objects.
  EXPECT_EQ(plat::findObjectsOfType<CubeView>(true).size(), 2u);

  CubeView& a = pool.GetView();
  EXPECT_EQ(&a, premade.get());  // no new clone
  EXPECT_TRUE(a.gameObject().activeSelf());
  CubeView& b = pool.GetView();
  EXPECT_NE(&a, &b);
  EXPECT_EQ(pool.UnavailableViews().size(), 2u);

  // Released views go back under the container with their local pose.
  b.transform().setParent(nullptr);
  b.transform().setLocalPosition({1, 2, 3});
  pool.ReleaseView(b);
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_EQ(b.transform().parent(), &container->transform());
  // The local x of 1 is kept under the container at 5, giving world x 6. Keeping the world pose
  // instead would leave it at 1.
  EXPECT_FLOAT_EQ(b.transform().position().x, 6.0f);
  pool.ReleaseView(a);
  pool.ReleaseView(a);  // a second release changes nothing
  EXPECT_EQ(pool.AvailableViews().size(), 2u);
  // The free list now holds b, then a, and is taken from the back.
  EXPECT_EQ(&pool.GetView(), &a);
  EXPECT_EQ(&pool.GetView(), &b);
  EXPECT_EQ(plat::findObjectsOfType<CubeView>(true).size(), 3u);
}

TEST_F(PoolTest, ResetViewsFreesEveryViewInOrder) {
  MonoPool<CubeView> pool(*prefab->getComponent<CubeView>(), container->transform());
  CubeView& a = pool.GetView();
  CubeView& b = pool.GetView();
  b.transform().setParent(nullptr);
  pool.ResetViews();
  EXPECT_TRUE(pool.UnavailableViews().empty());
  ASSERT_EQ(pool.AvailableViews().size(), 2u);
  // Views are freed in the order they were lent, so b ends up last and is the next one handed out.
  EXPECT_EQ(pool.AvailableViews()[0].get(), &a);
  EXPECT_EQ(pool.AvailableViews()[1].get(), &b);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_EQ(b.transform().parent(), nullptr);  // not re-parented
  EXPECT_EQ(&pool.GetView(), &b);
}

TEST_F(PoolTest, DestroyedFreeViewsAreNotHandedOut) {
  GameObjectPool pool(*prefab, container->transform());
  GameObject& first = pool.GetView();
  pool.ReleaseView(first);
  // The view is destroyed while it sits in the free list, so the next GetView must pass over it
  // and clone the prefab again.
  plat::destroyImmediate(first);
  GameObject& fresh = pool.GetView();
  EXPECT_TRUE(fresh.alive());
  EXPECT_TRUE(fresh.activeSelf());
  EXPECT_EQ(fresh.name(), "Cube(Clone)");
  EXPECT_EQ(fresh.transform().parent(), &container->transform());
}

}  // namespace
