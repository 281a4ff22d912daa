// Template pools: one per template, their containers, the reuse order of
// views, activation after placing, and views lost with a foreign parent.

#include "bridge/pools/pool_manager.hpp"

#include <gtest/gtest.h>

#include "bridge/systems/transform_system.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::testkit::SceneBuilder;

/// Where its object stood when it was first enabled.
class PoseProbe : public plat::Script {
 public:
  // The start value is a position no test here places an object at, so a probe that was never
  // enabled can't be mistaken for one enabled at the origin or at the wanted spot.
  plat::Vector3 enabledAt{-1.0f, -1.0f, -1.0f};
  int enables = 0;

 protected:
  // The post-increment tests the old count, so the first enable stores the position and later ones
  // just raise the counter. Switching a reused view on again therefore can't overwrite the first
  // reading.
  void onEnable() override {
    if (enables++ == 0) enabledAt = transform().position();
  }
};

class PoolManagerTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp>();
    StartLevel();
  }

  // Two calls with the same name have to give two separate templates; OnePoolPerTemplateObject
  // relies on that to tell identity from name.
  static plat::GameObject& CoinTemplate(const char* name = "Coin") {
    return MakeTemplate([name]() -> plat::GameObject& {
      return SceneBuilder(name).add<GameObjectEntity>().add<PoseProbe>().build();
    });
  }
  // Compares whole names and keeps duplicates, so two containers that are both called "POOL -
  // Coin" give two entries.
  static std::vector<plat::GameObject*> Named(const std::string& name) {
    std::vector<plat::GameObject*> out;
    for (plat::Transform* t : plat::findObjectsOfType<plat::Transform>(true))
      if (t->gameObject().name() == name) out.push_back(&t->gameObject());
    return out;
  }
  // Goes from the entity to its view through TransformComp, so the entity must be alive and still
  // bound to a view; the reference is dereferenced without a check.
  GameObjectEntity& ViewOf(Entity e) { return *e.GetComponent<TransformComp>().gameObjectEntity; }
};

// A pool belongs to the template object and not to its name: coin and twin are both called "Coin"
// and still get a pool each, with two containers of the same name.
TEST_F(PoolManagerTest, OnePoolPerTemplateObject) {
  plat::GameObject& coin = CoinTemplate();
  plat::GameObject& twin = CoinTemplate();
  PoolManager& pools = *PoolManager::Instance();
  GameObjectEntityPool& first = pools.GetPool(coin);
  EXPECT_EQ(&pools.GetPool(coin), &first);
  EXPECT_NE(&pools.GetPool(twin), &first);
  // Three GetPool calls leave two entries, because the second call for coin finds the first pool.
  // The exact count also needs a manager that holds no pools from an earlier test.
  EXPECT_EQ(pools.poolMap.size(), 2u);
  EXPECT_EQ(Named("POOL - Coin").size(), 2u);
  // The container sits at the origin; the prefab copy inside it is inactive and never woke.
  EXPECT_EQ(first.container->position(), plat::Vector3::zero());
  EXPECT_FALSE(first.prefab->activeSelf());
  EXPECT_EQ(first.prefab->getComponent<PoseProbe>()->enables, 0);
}

TEST_F(PoolManagerTest, ReleasedViewsComeBackLastReleasedFirst) {
  plat::GameObject& coin = CoinTemplate();
  const Entity a = GameObjectEntity::CreateEntityPooled(level->world, coin);
  const Entity b = GameObjectEntity::CreateEntityPooled(level->world, coin);
  GameObjectEntity* viewA = &ViewOf(a);
  GameObjectEntity* viewB = &ViewOf(b);
  // Both entities are alive at once, so the second request can't be served with the first one's
  // view.
  ASSERT_NE(viewA, viewB);
  EXPECT_TRUE(viewA->gameObject().activeSelf());
  // B is released first and A second, so the free views are B, A in that order. Taking from the
  // end gives A's view on the next request and B's on the one after.
  b.Destroy();
  a.Destroy();
  // Dropping the returned handle does not end the entity. A's view stays in use, which leaves B's
  // view for the next line.
  EXPECT_EQ(&ViewOf(GameObjectEntity::CreateEntityPooled(level->world, coin)), viewA);
  EXPECT_EQ(&ViewOf(GameObjectEntity::CreateEntityPooled(level->world, coin)), viewB);
  // Views never get set-up data of their own: it is the template's.
  EXPECT_EQ(viewA->prefabData, nullptr);
  EXPECT_NE(coin.getComponent<GameObjectEntity>()->prefabData, nullptr);
  // The view holds its pool weakly and has to lock the pointer to reach it, so a view does not
  // keep its pool alive.
  EXPECT_EQ(viewA->owner.lock().get(), &PoolManager::Instance()->GetPool(coin));
}

TEST_F(PoolManagerTest, PooledViewIsPlacedBeforeItIsActivated) {
  plat::GameObject& coin = CoinTemplate();
  const plat::Vector3 pos{3.0f, 2.0f, 1.0f};
  const Entity e =
      GameObjectEntity::CreateEntityPooled(level->world, coin, pos, plat::Quaternion::identity());
  // The probe stored its position at the first enable. Had the view been switched on before it was
  // placed, the value would be the earlier position and not (3, 2, 1).
  EXPECT_EQ(ViewOf(e).getComponent<PoseProbe>()->enabledAt, pos);
}

TEST_F(PoolManagerTest, ViewDestroyedWithAForeignParentIsNotHandedOut) {
  plat::GameObject& coin = CoinTemplate();
  const Entity e = GameObjectEntity::CreateEntityPooled(level->world, coin);
  GameObjectEntity& view = ViewOf(e);
  plat::GameObject& foreign = plat::GameObject::create("Foreign");
  // Moves the view out of the pool's container, so that destroying the foreign object takes the
  // view with it.
  view.transform().setParent(&foreign.transform());
  // The entity ends while its view still exists, and the parent goes afterwards. In the other
  // order the view would vanish while still bound, which is a different case.
  e.Destroy();
  plat::destroy(foreign);
  // plat::destroy() is given a frame to take effect, so the view is really gone when the pool is
  // asked again.
  frames(1);
  const Entity again = GameObjectEntity::CreateEntityPooled(level->world, coin);
  ASSERT_TRUE(again.IsAlive());
  EXPECT_TRUE(again.GetComponent<TransformComp>().gameObjectEntity);
  // The new entity uses a live view and the lost one must not linger in the list, so nothing is
  // left available.
  EXPECT_TRUE(PoolManager::Instance()->GetPool(coin).availableViews.empty());
}

TEST_F(PoolManagerTest, ContainerOfAUiTemplateIsAnOverlayCanvas) {
  plat::GameObject& card = MakeTemplate([]() -> plat::GameObject& {
    // The RectTransform on the root is what sets this template apart from the coin. It carries no
    // canvas itself, so a canvas found on the container was put there for the pool.
    plat::GameObject& root = plat::GameObject::createWithTransform<plat::RectTransform>("Card");
    root.addComponent<GameObjectEntity>();
    return root;
  });
  plat::GameObject& coin = CoinTemplate();
  PoolManager& pools = *PoolManager::Instance();
  plat::GameObject& uiContainer = pools.GetPool(card).container->gameObject();
  plat::Canvas* canvas = uiContainer.getComponent<plat::Canvas>();
  plat::CanvasScaler* scaler = uiContainer.getComponent<plat::CanvasScaler>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(canvas->renderMode(), plat::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(scaler->uiScaleMode(), plat::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->referenceResolution(), (plat::Vector2{1920.0f, 1080.0f}));
  // 0.5 lies halfway between following the screen's width and following its height.
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.5f);
  // The counter-case: a template with a plain transform gets a container without canvas or scaler,
  // even when a UI template's pool was made just before.
  plat::GameObject& plainContainer = pools.GetPool(coin).container->gameObject();
  EXPECT_EQ(plainContainer.getComponent<plat::Canvas>(), nullptr);
  EXPECT_EQ(plainContainer.getComponent<plat::CanvasScaler>(), nullptr);
}

}  // namespace
}  // namespace BridgeTest
