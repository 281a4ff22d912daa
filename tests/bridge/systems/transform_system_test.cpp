// Giving scene objects back when their entity goes: pooled views return to
// their pool, other objects are destroyed, gone objects are skipped, and the
// end of a level releases nothing.

#include "bridge/systems/transform_system.hpp"

#include <gtest/gtest.h>

#include "bridge/pools/game_object_entity_pool.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "ecs/filter.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::testkit::SceneBuilder;

/// Ends entities from inside a walk, so the change waits for the walk's end.
class Walker : public System {
 public:
  void Fields(FieldVisitor& v) override { v("transforms", transforms); }
  Filter<TransformComp> transforms;
};

// Three ways for an entity to lose its TransformComp: with the whole entity, by removing just the
// component, and from inside a walk, where the change is applied later. The object has to be given
// back in all three.
enum class Ending { Destroy, RemoveTransform, DestroyInWalk };

class TransformSystemTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp>();
    StartLevel([this](Level& l) { walker = &l.Add<Walker>(); });
  }

  void End(Entity e, Ending ending) {
    switch (ending) {
      case Ending::Destroy:
        e.Destroy();
        break;
      case Ending::RemoveTransform:
        // The entity itself stays alive in this case, so the release has to follow from losing the
        // component and not from the entity's end.
        e.RemoveComponent<TransformComp>();
        break;
      case Ending::DestroyInWalk:
        walker->transforms.ForEach([&](Entity visited) {
          // The walk passes other bound entities too, so just the wanted one is ended.
          if (visited == e) visited.Destroy();
        });
        break;
    }
  }

  Walker* walker = nullptr;
};

const Ending kEndings[] = {Ending::Destroy, Ending::RemoveTransform, Ending::DestroyInWalk};

TEST_F(TransformSystemTest, UnpooledObjectIsDestroyedWithItsEntity) {
  for (Ending ending : kEndings) {
    SCOPED_TRACE(static_cast<int>(ending));
    plat::GameObject& object = SceneBuilder("Crate").add<GameObjectEntity>().build();
    // Taken while the object exists; the reference becomes empty once the object is destroyed,
    // which is what the check below reads.
    const plat::Ref<plat::GameObject> ref(object);
    const Entity e = level->world.NewEntity();
    // Binds by hand an object that came from no pool, so there is nowhere to return it to and it
    // has to be destroyed.
    object.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
    End(e, ending);
    // The object's destruction takes effect with a frame, so the check has to wait for one.
    frames(1);
    EXPECT_FALSE(ref);
  }
}

TEST_F(TransformSystemTest, PooledViewGoesBackToItsPool) {
  plat::GameObject& tpl = MakeTemplate(
      []() -> plat::GameObject& { return SceneBuilder("Coin").add<GameObjectEntity>().build(); });
  plat::GameObject& container = plat::GameObject::create("POOL - Coin");
  // The pool is built directly, without the manager. It lives in a shared_ptr because a view
  // refers to its pool weakly and has to be able to lock that pointer when it is released.
  auto pool = std::make_shared<GameObjectEntityPool>(tpl, container.transform());
  for (Ending ending : kEndings) {
    SCOPED_TRACE(static_cast<int>(ending));
    GameObjectEntity* view = pool->GetView();
    ASSERT_NE(view, nullptr);
    // Switched on by hand, so finding the view inactive further down shows that the release
    // switched it off.
    view->gameObject().setActive(true);
    const Entity e = level->world.NewEntity();
    view->SetupEntity(level->world, e);
    End(e, ending);
    frames(1);
    const plat::Ref<GameObjectEntity> ref(*view);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(view->gameObject().activeSelf());
    // The view's handle is cleared, so a view waiting in the pool does not point at an entity that
    // has ended.
    EXPECT_TRUE(view->entity.IsNull());
    // Exactly one: the view came back and was not returned twice. GetView() takes it out again at
    // the start of the next round, so the count is 1 after all three endings.
    ASSERT_EQ(pool->availableViews.size(), 1u);
    EXPECT_EQ(pool->availableViews.back().get(), view);
    // The next round takes the same view out again.
  }
}

TEST_F(TransformSystemTest, EntityWhoseObjectIsGoneOnlyGoes) {
  plat::GameObject& object = SceneBuilder("Gone").add<GameObjectEntity>().build();
  const Entity e = level->world.NewEntity();
  object.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
  // The object goes before its entity, so the release meets an empty reference. It has to skip
  // that quietly, without an error in the log.
  plat::destroyImmediate(object);
  e.Destroy();
  EXPECT_FALSE(e.IsAlive());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TransformSystemTest, LevelEndReleasesNoObject) {
  plat::GameObject* hostObject = nullptr;
  GameObjectEntity* bound = nullptr;
  {
    // Lets the level start after its systems are set and the second object exists, so that object
    // is converted when the block ends.
    plat::WakeBatch batch;
    TestLevel& host = plat::GameObject::create("Level").addComponent<TestLevel>();
    host.addSystems = [](SystemManager& m) {
      m.AddSystem(std::make_unique<Systems::LevelLoadingSystem>());
      m.AddSystem(std::make_unique<Systems::TransformSystem>());
    };
    hostObject = &host.gameObject();
    // A separate object and not a child of the level's host, so destroying the host does not take
    // it along.
    bound = &plat::GameObject::create("Bound").addComponent<GameObjectEntity>();
  }
  ASSERT_TRUE(bound->entity.IsAlive());
  const plat::Ref<GameObjectEntity> ref(*bound);
  // Ends the level together with its entities. If that counted as an ordinary loss of
  // TransformComp, the object, which belongs to no pool, would be destroyed as well.
  plat::destroy(*hostObject);
  // Leaves time for a late destruction to show, so the checks below can't pass just because they
  // came too early.
  frames(2);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(ref->gameObject().activeSelf());
}

}  // namespace
}  // namespace BridgeTest
