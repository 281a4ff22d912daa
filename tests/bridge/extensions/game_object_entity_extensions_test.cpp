// Undoing a binding, and entity lists from authoring references.

#include "bridge/extensions/game_object_entity_extensions.hpp"

#include <gtest/gtest.h>

#include "bridge/systems/transform_system.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using namespace GameObjectEntityExtensions;
using plat::testkit::SceneBuilder;

// Checks both ends of a binding: taking an entity off an object that lives on, and turning a list
// of authoring references into a list of entities. The first test binds and unbinds one object,
// while the second sets up two entities by hand and reads them back through two kinds of
// reference.
class GameObjectEntityExtensionsTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp>();
    StartLevel();
  }
};

TEST_F(GameObjectEntityExtensionsTest, UnbindKeepsTheObjectAndEndsTheEntity) {
  plat::GameObject& menu = SceneBuilder("Menu").build();
  // The reference is taken before unbinding, so it can tell afterwards whether the object still
  // exists.
  const plat::Ref<plat::GameObject> ref(menu);
  const Entity e = BindToEntity(menu, level->world);
  ASSERT_NE(menu.getComponent<GameObjectEntity>(), nullptr);
  Unbind(e);
  // The checks describe the state one frame after Unbind, not the moment it returns.
  frames(1);
  EXPECT_FALSE(e.IsAlive());
  ASSERT_TRUE(ref);
  EXPECT_TRUE(menu.activeSelf());
  EXPECT_EQ(menu.getComponent<GameObjectEntity>(), nullptr);
}

TEST_F(GameObjectEntityExtensionsTest, ToEntitiesFollowsTheOrderGiven) {
  plat::GameObject& a = SceneBuilder("A").add<GameObjectEntity>().add<HealthSerialized>().build();
  plat::GameObject& b = SceneBuilder("B").add<GameObjectEntity>().add<HealthSerialized>().build();
  plat::GameObject& loose = SceneBuilder("Loose").add<HealthSerialized>().build();
  GameObjectEntity& ga = *a.getComponent<GameObjectEntity>();
  GameObjectEntity& gb = *b.getComponent<GameObjectEntity>();
  ga.SetupEntity(level->world, level->world.NewEntity());
  gb.SetupEntity(level->world, level->world.NewEntity());

  // The list runs against the order of setup, so a result in creation order would fail.
  const std::vector<plat::Ref<GameObjectEntity>> refs{gb, ga};
  EXPECT_EQ(NuvToEntities(refs), (std::vector<Entity>{gb.entity, ga.entity}));
  const std::vector<HealthSerialized*> authored{a.getComponent<HealthSerialized>(),
                                                loose.getComponent<HealthSerialized>(),
                                                b.getComponent<HealthSerialized>()};
  // An object without an entity keeps its slot as Entity::Null, so result i still belongs to input
  // i.
  EXPECT_EQ(NuvToEntities(authored), (std::vector<Entity>{ga.entity, Entity::Null, gb.entity}));
  EXPECT_TRUE(log().contains("Loose (GameObject) has no GameObjectEntity"));
}

}  // namespace
}  // namespace BridgeTest
