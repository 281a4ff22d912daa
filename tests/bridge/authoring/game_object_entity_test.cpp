// Setting up one entity from an object: what it receives, in one change, and
// the set-up data shared by a template's clones.

#include "bridge/authoring/game_object_entity.hpp"

#include <gtest/gtest.h>

#include "bridge/systems/transform_system.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using plat::testkit::SceneBuilder;

// Tests here call SetupEntity directly on objects built in place, without the creation functions.
// The types are registered before the level starts, and each test makes its entities in the
// level's world.
class GameObjectEntityTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp, SpeedComp, ArmourComp>();
    RegisterTags<EnemyTag, BossTag>();
    StartLevel();
  }

  // Overloads the fixture's own SetUp(). No set-up data is passed, so the GameObjectEntity works
  // from data of its own, which the tests can then read in prefabData.
  Entity SetUp(GameObjectEntity& g) {
    const Entity e = level->world.NewEntity();
    g.SetupEntity(level->world, e);
    return e;
  }
};

TEST_F(GameObjectEntityTest, ObjectWithoutAuthoringGetsOnlyItsTransform) {
  plat::GameObject& object = SceneBuilder("Plain").add<GameObjectEntity>().build();
  GameObjectEntity& g = *object.getComponent<GameObjectEntity>();
  const Entity e = SetUp(g);
  EXPECT_EQ(g.entity, e);
  // The single id is that of TransformComp, which is added even when the object has no authoring
  // components.
  EXPECT_EQ(g.prefabData->componentIds.size(), 1u);
  EXPECT_TRUE(g.prefabData->tagIds.empty());
  EXPECT_EQ(e.GetComponent<TransformComp>().transform.get(), &object.transform());
  EXPECT_EQ(e.GetComponent<TransformComp>().gameObjectEntity.get(), &g);
  EXPECT_FALSE(e.HasComponent<HealthComp>());
  EXPECT_FALSE(e.HasTag<EnemyTag>());
}

// Every mix of kept and dropped authoring components: the kept ones give their
// own values, whatever comes before them.
TEST_F(GameObjectEntityTest, DroppedAuthoringComponentsContributeNothing) {
  // Each bit of the mask keeps one component: 1 for health, 2 for speed and 4 for armour, so 0 to
  // 7 covers every mix. With mask 5, health and armour are kept and speed is dropped; armour must
  // then still read 33 and not the value of the component skipped before it.
  for (int mask = 0; mask < 8; ++mask) {
    SCOPED_TRACE("mask " + std::to_string(mask));
    plat::GameObject& object = plat::GameObject::create("Mix");
    GameObjectEntity& g = object.addComponent<GameObjectEntity>();
    auto& health = object.addComponent<HealthSerialized>();
    health.add = (mask & 1) != 0;
    health.component.value = 11;
    auto& speed = object.addComponent<SpeedSerialized>();
    speed.add = (mask & 2) != 0;
    speed.component.speed = 22.0f;
    auto& armour = object.addComponent<ArmourSerialized>();
    armour.add = (mask & 4) != 0;
    armour.component.armour = 33;

    const Entity e = SetUp(g);
    // These are assertions because the reads below need the component to be there.
    ASSERT_EQ(e.HasComponent<HealthComp>(), (mask & 1) != 0);
    ASSERT_EQ(e.HasComponent<SpeedComp>(), (mask & 2) != 0);
    ASSERT_EQ(e.HasComponent<ArmourComp>(), (mask & 4) != 0);
    if (mask & 1) {
      EXPECT_EQ(e.GetComponent<HealthComp>().value, 11);
    }
    if (mask & 2) {
      EXPECT_FLOAT_EQ(e.GetComponent<SpeedComp>().speed, 22.0f);
    }
    if (mask & 4) {
      EXPECT_EQ(e.GetComponent<ArmourComp>().armour, 33);
    }
  }
}

TEST_F(GameObjectEntityTest, ActionsSeeTheWholeEntity) {
  // One probe stands before the health and enemy components and one after them. Both must find
  // everything in place, so actions have to run after all components and tags are applied,
  // whatever their order on the object.
  plat::GameObject& object = SceneBuilder("Acting")
                                 .add<GameObjectEntity>()
                                 .add<ProbeAction>()
                                 .add<HealthSerialized>()
                                 .add<EnemySerialized>()
                                 .add<ProbeAction>()
                                 .build();
  const Entity e = SetUp(*object.getComponent<GameObjectEntity>());
  for (ProbeAction* probe : object.getComponents<ProbeAction>()) {
    // Exactly one run each also shows that two actions of the same type on one object are both
    // carried out.
    EXPECT_EQ(probe->runs, 1);
    EXPECT_EQ(probe->seen, e);
    EXPECT_TRUE(probe->hadTransform);
    EXPECT_TRUE(probe->hadHealth);
    EXPECT_TRUE(probe->hadEnemy);
  }
}

TEST_F(GameObjectEntityTest, ClonesShareTheSetUpDataOfTheirTemplate) {
  plat::GameObject& tpl = MakeTemplate([]() -> plat::GameObject& {
    return SceneBuilder("Enemy")
        .add<GameObjectEntity>()
        .add<HealthSerialized>()
        .add<BossSerialized>()
        .build();
  });
  // The address is kept so that it can be compared after the loop; a rebuild along the way would
  // give another one.
  GameObjectEntity::PrefabData* data = GameObjectEntity::GetPrefabData(tpl);
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < 3; ++i) {
    plat::GameObject& clone = plat::instantiate(tpl);
    // Each clone gets its own value, 0, 1 or 2. Reading that value back from the entity shows that
    // the shared data supplies the layout while the values come from the clone.
    clone.getComponent<HealthSerialized>()->component.value = i;
    GameObjectEntity& g = *clone.getComponent<GameObjectEntity>();
    // A clone does not inherit its template's data, so the caller has to pass it to SetupEntity.
    EXPECT_EQ(g.prefabData, nullptr);
    const Entity e = level->world.NewEntity();
    g.SetupEntity(level->world, e, *GameObjectEntity::GetPrefabData(tpl));
    EXPECT_EQ(e.GetComponent<HealthComp>().value, i);
    EXPECT_TRUE(e.HasTag<BossTag>());
    EXPECT_EQ(e.GetComponent<TransformComp>().gameObjectEntity.get(), &g);
  }
  // Built once, on the template, and kept.
  EXPECT_EQ(GameObjectEntity::GetPrefabData(tpl), data);
  // The two ids are TransformComp and HealthComp. BossTag is a tag and is not counted among the
  // components.
  EXPECT_EQ(data->componentIds.size(), 2u);
}

TEST_F(GameObjectEntityTest, TemplateWithoutGameObjectEntityHasNoSetUpData) {
  plat::GameObject& tpl = MakeTemplate(
      []() -> plat::GameObject& { return SceneBuilder("Loose").add<HealthSerialized>().build(); });
  EXPECT_EQ(GameObjectEntity::GetPrefabData(tpl), nullptr);
  EXPECT_TRUE(log().contains("has no GameObjectEntity"));
}

// A clone whose authoring no longer matches its template's data (the template
// changed after first use) is set up from its own, and that is logged.
TEST_F(GameObjectEntityTest, CloneThatDiffersFromItsTemplatesDataIsSetUpFromItsOwn) {
  // Each row changes a clone in one way, and the flags tell which components and tag its entity
  // must have afterwards.
  struct Case {
    const char* name;
    std::function<void(plat::GameObject&)> change;
    bool health, speed, armour, enemy;
  };
  const std::vector<Case> cases = {
      {"extra component",
       [](plat::GameObject& o) { o.addComponent<ArmourSerialized>().component.armour = 5; }, true, true, true,
       false},
      {"component dropped", [](plat::GameObject& o) { o.getComponent<SpeedSerialized>()->add = false; }, true,
       false, false, false},
      {"other component in its place",
       [](plat::GameObject& o) {
         // Dropping speed and adding armour leaves the number of components at three, counting the
         // transform. Comparing sizes would miss this change, so the component types themselves
         // have to be compared.
         o.getComponent<SpeedSerialized>()->add = false;
         o.addComponent<ArmourSerialized>().component.armour = 5;
       },
       true, false, true, false},
      {"extra tag", [](plat::GameObject& o) { o.addComponent<EnemySerialized>(); }, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is emptied for each row, or the message from an earlier row would satisfy the check
    // below.
    log().clear();
    plat::GameObject& tpl = MakeTemplate([]() -> plat::GameObject& {
      return SceneBuilder("Shape")
          .add<GameObjectEntity>()
          .add<HealthSerialized>()
          .add<SpeedSerialized>()
          .build();
    });
    // The data is built before the clone is changed, so it describes the transform, health and
    // speed, and the clone no longer matches it.
    GameObjectEntity::PrefabData& data = *GameObjectEntity::GetPrefabData(tpl);
    plat::GameObject& clone = plat::instantiate(tpl);
    c.change(clone);
    const Entity e = level->world.NewEntity();
    clone.getComponent<GameObjectEntity>()->SetupEntity(level->world, e, data);
    EXPECT_TRUE(log().contains("differ from those of its set-up data"));
    EXPECT_EQ(e.HasComponent<HealthComp>(), c.health);
    EXPECT_EQ(e.HasComponent<SpeedComp>(), c.speed);
    EXPECT_EQ(e.HasComponent<ArmourComp>(), c.armour);
    EXPECT_EQ(e.HasTag<EnemyTag>(), c.enemy);
    // Armour is not in the template's data, so a value of 5 can only have come from the clone's
    // own component.
    if (c.armour) {
      EXPECT_EQ(e.GetComponent<ArmourComp>().armour, 5);
    }
    // The template's data is left as it was.
    EXPECT_EQ(data.componentIds.size(), 3u);
    // The buffer keeps one entry for each of the three ids. Falling back to the clone's own data
    // must not resize it, since later clones of the template use it too.
    EXPECT_EQ(data.componentBuffer.size(), 3u);
  }
}

TEST_F(GameObjectEntityTest, CopyStartsUnbound) {
  plat::GameObject& object = SceneBuilder("Bound").add<GameObjectEntity>().add<HealthSerialized>().build();
  GameObjectEntity& g = *object.getComponent<GameObjectEntity>();
  // The original is bound first, so that there is an entity, set-up data and an owner that a plain
  // copy would carry along.
  SetUp(g);
  GameObjectEntity& copy = *plat::instantiate(object).getComponent<GameObjectEntity>();
  // A copy that kept the entity would leave two objects claiming the same one.
  EXPECT_EQ(copy.entity, Entity{});
  EXPECT_EQ(copy.prefabData, nullptr);
  EXPECT_TRUE(copy.owner.expired());
}

}  // namespace
}  // namespace BridgeTest
