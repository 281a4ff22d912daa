// From an entity to its object, its parent and its children.

#include "bridge/extensions/entity_extensions.hpp"

#include <gtest/gtest.h>

#include "bridge/systems/transform_system.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using namespace EntityExtensions;
using plat::testkit::SceneBuilder;

// Builds small object trees, binds one of their objects to an entity, and checks that the helpers
// lead from that entity back to the object, its transform, its parent and its children. The
// fixture registers HealthComp and starts a level before each test, because binding needs the
// level's world. Names flattens a child sequence into a list, so that both the members and their
// order are compared.
class EntityExtensionsTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<HealthComp>();
    StartLevel();
  }
};

std::vector<std::string> Names(ChildSequence children) {
  std::vector<std::string> names;
  for (plat::Transform* child : children) names.push_back(child->gameObject().name());
  return names;
}

TEST_F(EntityExtensionsTest, ReachesTheObjectItsParentAndItsChildren) {
  plat::GameObject& root =
      SceneBuilder("Root").child("Arm").child("Hand").up().child("Elbow").up().up().child("Leg").up().build();
  plat::GameObject& arm = root.transform().getChild(0).gameObject();
  const Entity e = GameObjectEntity::BindGameObjectToEntity(level->world, arm);
  EXPECT_EQ(&GetGameObject(e), &arm);
  EXPECT_EQ(&GetTransform(e), &arm.transform());
  EXPECT_EQ(GetParentGameObject(e), &root);
  EXPECT_EQ(GetFirstChildGameObject(e).name(), "Hand");
  EXPECT_EQ(Names(GetChildren(e)), (std::vector<std::string>{"Hand", "Elbow"}));
  // Arm has a plain transform, so the lookup gives null.
  EXPECT_EQ(GetRectTransform(e), nullptr);

  // Root has no parent, so both parent lookups must give null.
  const Entity top = GameObjectEntity::BindGameObjectToEntity(level->world, root);
  EXPECT_EQ(GetParentTransform(top), nullptr);
  EXPECT_EQ(GetParentGameObject(top), nullptr);
}

TEST_F(EntityExtensionsTest, ChildrenAreReadWhenTheWalkBegins) {
  plat::GameObject& a = SceneBuilder("A").child("A1").up().build();
  plat::GameObject& b = SceneBuilder("B").child("B1").up().child("B2").up().build();
  const Entity e = GameObjectEntity::BindGameObjectToEntity(level->world, a);
  const ChildSequence children = GetChildren(e);
  // The sequence was made while the entity pointed at A. Swapping the transform before the loop in
  // Names shows that it is looked up when iteration starts: B1 and B2 come out, not A1.
  e.GetComponent<TransformComp>().transform = b.transform();
  EXPECT_EQ(Names(children), (std::vector<std::string>{"B1", "B2"}));
}

}  // namespace
}  // namespace BridgeTest
