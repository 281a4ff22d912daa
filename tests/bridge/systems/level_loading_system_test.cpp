// Scene conversion: every GameObjectEntity on an active object becomes an
// entity, all entities exist before any set-up, and a scene file written to
// the authoring convention converts as authored.

#include "bridge/systems/level_loading_system.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bridge/framework_types.hpp"
#include "bridge/systems/transform_system.hpp"
#include "ecs/filter.hpp"
#include "platform/core/component_type.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace BridgeTest {
namespace {

using Systems::LevelLoadingSystem;
using Systems::TransformSystem;

class LevelLoadingSystemTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // The component and tag types used by the serialized components below are registered before a
    // level exists to convert anything.
    Register<HealthComp, SpeedComp, PeerComp>();
    RegisterTags<EnemyTag, BossTag>();
  }

  // Hides the fixture helper of the same name that returns an entity. This one adds just the
  // component and leaves the entity to the conversion under test.
  static GameObjectEntity& Bound(std::string name) {
    return plat::GameObject::create(std::move(name)).addComponent<GameObjectEntity>();
  }
  static TestLevel& Host() {
    TestLevel& level = plat::GameObject::create("Level").addComponent<TestLevel>();
    // The systems are set after the component was added, so callers keep a WakeBatch open;
    // otherwise the level could wake without them.
    level.addSystems = [](SystemManager& m) {
      m.AddSystem(std::make_unique<LevelLoadingSystem>());
      m.AddSystem(std::make_unique<TransformSystem>());
    };
    return level;
  }
};

TEST_F(LevelLoadingSystemTest, ObjectsReferringToEachOtherSeeEachOthersEntities) {
  GameObjectEntity* a = nullptr;
  GameObjectEntity* b = nullptr;
  {
    // Holds back waking until the block ends, so the level starts with both objects in place and
    // their references filled in. That is why the checks stand after the closing brace.
    plat::WakeBatch batch;
    Host();
    a = &Bound("A");
    b = &Bound("B");
    // The references form a circle, so no set-up order would do if entities were made one at a
    // time: whichever object came first would read a peer without an entity. All entities have to
    // exist before the first set-up.
    a->gameObject().addComponent<PeerSerialized>().other = *b;
    b->gameObject().addComponent<PeerSerialized>().other = *a;
  }
  ASSERT_TRUE(a->entity.IsAlive());
  ASSERT_TRUE(b->entity.IsAlive());
  EXPECT_NE(a->entity, b->entity);
  EXPECT_EQ(a->entity.GetComponent<PeerComp>().peer, b->entity);
  EXPECT_EQ(b->entity.GetComponent<PeerComp>().peer, a->entity);
}

TEST_F(LevelLoadingSystemTest, ConvertsActiveObjectsInCreationOrderAndSkipsInactiveOnes) {
  GameObjectEntity* first = nullptr;
  GameObjectEntity* hidden = nullptr;
  GameObjectEntity* child = nullptr;
  TestLevel* level = nullptr;
  {
    plat::WakeBatch batch;
    first = &Bound("First");
    hidden = &Bound("Hidden");
    // Switched off before the batch ends, so the object is already inactive when the level looks
    // for objects to convert.
    hidden->gameObject().setActive(false);
    plat::GameObject& parent = plat::GameObject::create("Parent");
    child = &Bound("Child");
    // Being a child makes no difference to the conversion. The parent has no GameObjectEntity and
    // therefore gets no entity.
    child->transform().setParent(&parent.transform());
    // The level is created last and still converts the objects that were made before it.
    level = &Host();
  }
  // The two passes hand out entities in the platform's order of the objects.
  EXPECT_EQ(first->entity.id.idx, 0);
  // Hidden was created between First and Child but uses up no index, so the child gets 1 and not
  // 2.
  EXPECT_EQ(child->entity.id.idx, 1);
  EXPECT_EQ(level->world->GetNumberOfEntities(), 2);
  // Never bound: the zero handle.
  EXPECT_EQ(hidden->entity, Entity{});
  TransformComp& transform = child->entity.GetComponent<TransformComp>();
  // The link runs both ways: the object knows its entity, and the entity's TransformComp leads
  // back to the same transform and view.
  EXPECT_EQ(transform.transform.get(), &child->transform());
  EXPECT_EQ(transform.gameObjectEntity.get(), child);
}

// A scene file in the authoring convention: "add", then the component as an
// object under "component"; absent members keep the component's Default().
class SceneFileTest : public LevelLoadingSystemTest {
 protected:
  void SetUp() override {
    LevelLoadingSystemTest::SetUp();
    // Scene names are looked up below this folder, so it is set before any scene is loaded.
    plat::AssetFolder::setPath(assets.path());
    RegisterFrameworkScriptTypes();
    // These names have to match the "type" strings in the scene texts below, which is how the
    // loader finds the C++ type.
    plat::ComponentRegistry::add<TestLevel>("TestLevel");
    plat::ComponentRegistry::add<HealthSerialized>("HealthSerialized");
    plat::ComponentRegistry::add<SpeedSerialized>("SpeedSerialized");
    plat::ComponentRegistry::add<PeerSerialized>("PeerSerialized");
    plat::ComponentRegistry::add<EnemySerialized>("EnemySerialized");
    // A level read from a file is created by the loader, so no test can set addSystems on it in
    // time. The static member supplies the systems instead.
    TestLevel::sceneSystems = [](SystemManager& m) {
      m.AddSystem(std::make_unique<LevelLoadingSystem>());
      m.AddSystem(std::make_unique<TransformSystem>());
    };
  }
  void TearDown() override {
    // The scene and the asset path are reset before the base fixture is torn down, while the
    // temporary folder still exists, so the next test doesn't start with either of them.
    plat::SceneManager::resetForTests();
    plat::AssetFolder::resetForTests();
    LevelLoadingSystemTest::TearDown();
  }
  void WriteScene(const std::string& text) {
    std::filesystem::create_directories(assets.path() / "scenes");
    // The stream is a temporary and closes at the end of the statement, so the text is fully
    // written before the scene is loaded.
    std::ofstream(assets.path() / "scenes" / "Level.scene.json") << text;
  }

  plat::testing::TempFolder assets;
};

TEST_F(SceneFileTest, ConvertsAsAuthored) {
  // Hero carries two HealthSerialized entries. The second has "add" set to false, so its 99 must
  // not replace the 7 of the first. Rival names its peer by id, as "#hero".
  WriteScene(R"([
    {"name": "Level", "components": [{"type": "TestLevel"}]},
    {"id": "hero", "name": "Hero", "components": [
      {"type": "GameObjectEntity"},
      {"type": "HealthSerialized", "component": {"value": 7}},
      {"type": "SpeedSerialized", "component": {"speed": 9}},
      {"type": "HealthSerialized", "add": false, "component": {"value": 99}},
      {"type": "EnemySerialized"}]},
    {"name": "Rival", "components": [
      {"type": "GameObjectEntity"},
      {"type": "PeerSerialized", "other": "#hero"}]}])");
  ASSERT_TRUE(plat::SceneManager::loadScene("Level"));
  const std::vector<GameObjectEntity*> bound = plat::findObjectsOfType<GameObjectEntity>();
  ASSERT_EQ(bound.size(), 2u);
  // Relies on the search returning the objects in file order, Hero first and Rival second.
  const Entity hero = bound[0]->entity;
  ASSERT_TRUE(hero.IsAlive());
  EXPECT_EQ(hero.GetComponent<HealthComp>().value, 7);
  EXPECT_FLOAT_EQ(hero.GetComponent<SpeedComp>().speed, 9.0f);
  // The file gives just the speed, so the acceleration has to come from Default() and not be
  // zeroed.
  EXPECT_FLOAT_EQ(hero.GetComponent<SpeedComp>().acceleration, SpeedComp::Default().acceleration);
  EXPECT_TRUE(hero.HasTag<EnemyTag>());
  EXPECT_FALSE(hero.HasTag<BossTag>());
  EXPECT_EQ(bound[1]->entity.GetComponent<PeerComp>().peer, hero);
}

// A member the component doesn't have fails the whole load instead of being skipped, so a misspelt
// name in a scene can't go unnoticed. The valid "value" beside it does not save the load.
TEST_F(SceneFileTest, UnknownAuthoredMemberIsRejected) {
  WriteScene(R"([{"name": "Hero", "components": [
      {"type": "GameObjectEntity"},
      {"type": "HealthSerialized", "component": {"value": 7, "armour": 2}}]}])");
  EXPECT_FALSE(plat::SceneManager::loadScene("Level"));
  // The log has to name the member, so that an author can find it in the file.
  EXPECT_TRUE(log().contains("armour"));
}

}  // namespace
}  // namespace BridgeTest
