// Entities made at run time: from templates (plain, at a pose, for a given
// entity, recursive), from existing objects, and what a template without a
// GameObjectEntity gives.

#include <gtest/gtest.h>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/components/destroy_together_comp.hpp"
#include "bridge/systems/transform_system.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::Quaternion;
using plat::Vector3;
using plat::testkit::SceneBuilder;

// Component and tag types are registered before the level starts, and the tests then create
// entities in that level's world.
class CreationTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp, PeerComp, DestroyTogetherComp>();
    RegisterTags<EnemyTag>();
    StartLevel();
  }

  World& world() { return level->world; }
  // Game objects are counted by their transforms, so a clone left behind by a failed creation
  // would raise the number.
  static std::size_t ObjectCount() { return plat::findObjectsOfType<plat::Transform>(true).size(); }
};

// Root, child and grandchild each with a GameObjectEntity; the child refers to
// the root's, which the clone remaps to its own root.
plat::GameObject& ThreeLevelTemplate() {
  // The builder stays on Panel after adding it, so Button and Hidden both become children of
  // Panel, and the last up() returns to Popup before building. Popup, Panel and Button are active;
  // Hidden is not, though it has a GameObjectEntity too.
  return MakeTemplate([]() -> plat::GameObject& {
    SceneBuilder b("Popup");
    b.add<GameObjectEntity>().add<HealthSerialized>([](HealthSerialized& h) { h.component.value = 1; });
    // The root's component is fetched while the builder still stands on Popup, as child() moves it
    // on.
    GameObjectEntity& root = *b.current().getComponent<GameObjectEntity>();
    b.child("Panel").add<GameObjectEntity>().add<PeerSerialized>([&](PeerSerialized& p) { p.other = root; });
    b.child("Button").add<GameObjectEntity>().add<EnemySerialized>().up();
    b.child("Hidden").active(false).add<GameObjectEntity>().up();
    return b.up().build();
  });
}

TEST_F(CreationTest, RecursiveCreationMakesOneEntityPerObjectDepthFirst) {
  plat::GameObject& tpl = ThreeLevelTemplate();
  const std::vector<Entity> entities = GameObjectEntity::CreateEntitiesRecursive(world(), tpl);
  // Four objects have a GameObjectEntity but three entities come out, because the inactive Hidden
  // gets none. The order is Popup, Panel, Button, which the indices below rely on.
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(ObjectName(entities[0]), "Popup(Clone)");
  EXPECT_EQ(entities[0].GetComponent<HealthComp>().value, 1);
  EXPECT_FALSE(entities[0].HasComponent<DestroyTogetherComp>());
  // The child saw the root's entity during its set-up.
  EXPECT_EQ(entities[1].GetComponent<PeerComp>().peer, entities[0]);
  EXPECT_TRUE(entities[2].HasTag<EnemyTag>());
  // The loop starts at 1 because the first entity is the one the others are tied to, and it has no
  // DestroyTogetherComp of its own.
  for (std::size_t j = 1; j < entities.size(); ++j)
    EXPECT_EQ(entities[j].GetComponent<DestroyTogetherComp>().entity, entities[0]);
}

TEST_F(CreationTest, RecursiveCreationOfASingleObjectAddsNoDestroyTogether) {
  plat::GameObject& tpl = MakeTemplate(
      []() -> plat::GameObject& { return SceneBuilder("Coin").add<GameObjectEntity>().build(); });
  const std::vector<Entity> entities = GameObjectEntity::CreateEntitiesRecursive(world(), tpl);
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_FALSE(entities[0].HasComponent<DestroyTogetherComp>());
  // The singular form makes the same clones but returns just one entity, here that of the only
  // object.
  EXPECT_EQ(ObjectName(GameObjectEntity::CreateEntityRecursive(world(), tpl)), "Coin(Clone)");
}

// Authored actions see the entity's final pose, whether the first entity's
// object is the template's root or a child of it.
TEST_F(CreationTest, CreationAtAPosePlacesBeforeSetUp) {
  const Vector3 pos{4.0f, 5.0f, 6.0f};
  const Quaternion rot = Quaternion::euler(0.0f, 90.0f, 0.0f);
  // rootBound picks the template's shape, and create wraps one of the creation overloads so that a
  // single loop can check them all.
  struct Case {
    const char* name;
    bool rootBound;
    std::function<Entity(World&, const plat::GameObject&)> create;
  };
  // The lambdas hold pos and rot by reference, which works because both are declared before the
  // table and outlive it.
  const std::vector<Case> cases = {
      {"plain", true,
       [&](World& w, const plat::GameObject& t) { return GameObjectEntity::CreateEntity(w, t, pos, rot); }},
      {"given entity", true,
       [&](World& w, const plat::GameObject& t) {
         // Here the entity exists before the clone does, and the overload returns it so that the
         // checks below apply unchanged.
         return GameObjectEntity::CreateEntity(w, w.NewEntity(), t, pos, rot);
       }},
      {"pooled", true,
       [&](World& w, const plat::GameObject& t) {
         return GameObjectEntity::CreateEntityPooled(w, t, pos, rot);
       }},
      {"recursive", true,
       [&](World& w, const plat::GameObject& t) {
         return GameObjectEntity::CreateEntityRecursive(w, t, pos, rot);
       }},
      {"recursive, first entity on a child", false,
       [&](World& w, const plat::GameObject& t) {
         return GameObjectEntity::CreateEntityRecursive(w, t, pos, rot);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::GameObject& tpl = MakeTemplate([&]() -> plat::GameObject& {
      SceneBuilder b("Thing");
      if (c.rootBound) return b.add<GameObjectEntity>().add<ProbeAction>().build();
      // Body is placed at (1, 0, 0) under Thing, yet it is Body that must end up at exactly (4, 5,
      // 6). If the pose were given to Thing instead, Body would be off by its own offset.
      return b.child("Body").at({1.0f, 0.0f, 0.0f}).add<GameObjectEntity>().add<ProbeAction>().up().build();
    });
    const Entity e = c.create(world(), tpl);
    ASSERT_TRUE(e.IsAlive());
    // The transform is reached through the entity, so in the last case it belongs to Body and not
    // to the clone's root.
    plat::Transform& t = *e.GetComponent<TransformComp>().transform;
    EXPECT_EQ(t.position(), pos);
    EXPECT_EQ(t.rotation(), rot);
    // The probe noted this position when it ran during set-up. A clone that was moved only
    // afterwards would pass the two checks above and fail this one.
    EXPECT_EQ(t.getComponent<ProbeAction>()->positionSeen, pos);
  }
}

TEST_F(CreationTest, CreationIntoAGivenEntitySetsThatEntityUp) {
  plat::GameObject& tpl = MakeTemplate([]() -> plat::GameObject& {
    return SceneBuilder("Hook").add<GameObjectEntity>().add<HealthSerialized>().build();
  });
  const Entity e = world().NewEntity();
  GameObjectEntity::CreateEntity(world(), e, tpl);
  EXPECT_TRUE(e.HasComponent<HealthComp>());
  // The link holds both ways: the entity's TransformComp leads to the clone's GameObjectEntity,
  // and that one names the entity it was given.
  EXPECT_EQ(e.GetComponent<TransformComp>().gameObjectEntity->entity, e);
  // Set up from the template's data; the clone keeps none of its own.
  EXPECT_NE(tpl.getComponent<GameObjectEntity>()->prefabData, nullptr);
  EXPECT_EQ(e.GetComponent<TransformComp>().gameObjectEntity->prefabData, nullptr);
}

TEST_F(CreationTest, TemplateWithoutGameObjectEntityCreatesNothing) {
  plat::GameObject& tpl = MakeTemplate([]() -> plat::GameObject& {
    return SceneBuilder("Loose").add<HealthSerialized>().child("Part").add<HealthSerialized>().up().build();
  });
  // Both counts are taken before any attempt, so that they can show that no clone and no entity is
  // left over at the end.
  const std::size_t objects = ObjectCount();
  const int entities = world().GetNumberOfEntities();
  const Vector3 pos{1.0f, 2.0f, 3.0f};
  const Quaternion rot = Quaternion::identity();
  EXPECT_TRUE(GameObjectEntity::CreateEntity(world(), tpl).IsNull());
  EXPECT_TRUE(GameObjectEntity::CreateEntity(world(), tpl, pos, rot).IsNull());
  EXPECT_TRUE(GameObjectEntity::CreateEntityPooled(world(), tpl).IsNull());
  EXPECT_TRUE(GameObjectEntity::CreateEntityPooled(world(), tpl, pos, rot).IsNull());
  EXPECT_TRUE(GameObjectEntity::CreateEntitiesRecursive(world(), tpl).empty());
  EXPECT_TRUE(GameObjectEntity::CreateEntityRecursive(world(), tpl).IsNull());
  EXPECT_TRUE(GameObjectEntity::CreateEntityRecursive(world(), tpl, pos, rot).IsNull());
  // A given entity is still the caller's when creation fails, so the test destroys it itself
  // before the counts are compared.
  const Entity given = world().NewEntity();
  GameObjectEntity::CreateEntity(world(), given, tpl);
  EXPECT_TRUE(GameObjectEntity::CreateEntity(world(), given, tpl, pos, rot).IsNull());
  given.Destroy();
  frames(1);
  EXPECT_EQ(ObjectCount(), objects);
  EXPECT_EQ(world().GetNumberOfEntities(), entities);
  // The six are the calls that are not recursive: two of CreateEntity, two of CreateEntityPooled
  // and two with a given entity. The three recursive calls have a message of their own, since they
  // look through the whole template and not just its root.
  EXPECT_EQ(log().count("has no GameObjectEntity; nothing is created"), 6);
  EXPECT_EQ(log().count("holds no GameObjectEntity; nothing is created"), 3);
}

TEST_F(CreationTest, BindingAddsAGameObjectEntityAndOnlyTheTransform) {
  plat::GameObject& object = SceneBuilder("Menu").add<GameObjectEntity>().add<HealthSerialized>().build();
  const Entity e = GameObjectEntity::BindGameObjectToEntity(world(), object);
  const std::vector<GameObjectEntity*> bound = object.getComponents<GameObjectEntity>();
  // The object keeps the GameObjectEntity it was built with, and binding appends a second one. The
  // new one is therefore at index 1, and it alone is tied to the entity.
  ASSERT_EQ(bound.size(), 2u);
  EXPECT_EQ(bound[1]->entity, e);
  EXPECT_EQ(e.GetComponent<TransformComp>().gameObjectEntity.get(), bound[1]);
  EXPECT_FALSE(e.HasComponent<HealthComp>());

  // Without a template or an object, creation makes a new object and binds it, so the entity still
  // has a transform and a GameObjectEntity.
  const Entity fresh = GameObjectEntity::CreateEntity(world());
  plat::Transform& t = *fresh.GetComponent<TransformComp>().transform;
  EXPECT_EQ(t.gameObject().name(), "New Game Object");
  EXPECT_EQ(t.getComponent<GameObjectEntity>()->entity, fresh);
}

}  // namespace
}  // namespace BridgeTest
