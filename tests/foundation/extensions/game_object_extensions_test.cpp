/*
 * Exercises helpers that add, remove and look up components, and helpers that act on a whole
 * object tree. Removal comes in two kinds: the plain forms take effect when a frame ends, so the
 * tests call frames(1) before looking, while the Immediate forms show their result at once. The
 * tree helpers differ in whether they touch the root and inactive objects, and the last test pins
 * that down helper by helper.
 */
#include "foundation/extensions/game_object_extensions.hpp"

#include <gtest/gtest.h>

#include "foundation/extensions/mono_extensions.hpp"
#include "platform/core/script.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "platform/ui/button.hpp"

namespace {

using namespace NuvakLib;
using plat::GameObject;

// Two empty script types, so that removing one can be seen to leave the other alone.
class Health : public plat::Script {};
class Armour : public plat::Script {};

class GameObjectExtensionsTest : public plat::testkit::EngineTest {};

TEST_F(GameObjectExtensionsTest, AddComponentOnceAddsOne) {
  GameObject& go = GameObject::create("Unit");
  Health& first = GameObjectExtensions::NuvAddComponentOnce<Health>(go);
  Health& second = GameObjectExtensions::NuvAddComponentOnce<Health>(go);
  // The second call returns the existing component instead of adding another, so both references
  // name one object.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(go.getComponents<Health>().size(), 1u);
}

TEST_F(GameObjectExtensionsTest, RemovingComponentsNowOrAtFrameEnd) {
  GameObject& go = GameObject::create("Unit");
  go.addComponent<Health>();
  go.addComponent<Health>();
  go.addComponent<Armour>();
  go.addComponent<Armour>();
  // The singular form takes away one component of the type: of two Health components one is left
  // after the frame.
  GameObjectExtensions::NuvRemoveComponent<Health>(go);
  EXPECT_EQ(go.getComponents<Health>().size(), 2u);  // still there until the frame ends
  frames(1);
  EXPECT_EQ(go.getComponents<Health>().size(), 1u);
  // The plural form clears both Armour components in one call, with no frame in between.
  GameObjectExtensions::NuvRemoveComponentsImmediate<Armour>(go);
  EXPECT_EQ(go.getComponent<Armour>(), nullptr);
  go.addComponent<Armour>();
  GameObjectExtensions::NuvRemoveComponentImmediate<Armour>(go);
  EXPECT_EQ(go.getComponent<Armour>(), nullptr);
  go.addComponent<Health>();
  // One Health survived the earlier removal and one was just added, so the plural form has two to
  // remove here.
  GameObjectExtensions::NuvRemoveComponents<Health>(go);
  frames(1);
  EXPECT_EQ(go.getComponent<Health>(), nullptr);
  // The script-component form removes from its own object.
  Armour& armour = go.addComponent<Armour>();
  go.addComponent<Health>();
  MonoExtensions::RemoveComponent<Health>(armour);
  frames(1);
  EXPECT_EQ(go.getComponent<Health>(), nullptr);
  EXPECT_NE(go.getComponent<Armour>(), nullptr);
}

TEST_F(GameObjectExtensionsTest, LayersButtonsAndChildren) {
  // Each up() returns to the parent, so Deep sits under On, and Off is a second, inactive child of
  // Root.
  GameObject& root = plat::testkit::SceneBuilder("Root")
                         .add<plat::Button>()
                         .child("On")
                         .add<plat::Button>()
                         .child("Deep")
                         .add<plat::Button>()
                         .up()
                         .up()
                         .child("Off")
                         .active(false)
                         .add<plat::Button>()
                         .up()
                         .build();
  GameObjectExtensions::NuvSetLayerApplyToChildren(root, 8);
  // This walk starts with the root itself and includes inactive objects, so the layer is checked
  // on Root, On, Off and Deep.
  for (plat::Transform* t : TransformExtensions::NuvGetAllChildBreadthFirst(root.transform()))
    EXPECT_EQ(t->gameObject().layer(), 8) << t->gameObject().name();

  // Despite its name the helper also disables the button on the object it is given.
  GameObjectExtensions::NuvDisableChildButtons(root);
  EXPECT_FALSE(root.getComponent<plat::Button>()->enabled());
  EXPECT_FALSE(TransformExtensions::NuvGetChildByName(root.transform(), "Deep")
                   ->getComponent<plat::Button>()
                   ->enabled());
  // Inactive descendants are left alone.
  EXPECT_TRUE(TransformExtensions::NuvGetChildByName(root.transform(), "Off")
                  ->getComponent<plat::Button>()
                  ->enabled());

  GameObject& empty = GameObjectExtensions::NuvEmptyChild(root, "Empty");
  EXPECT_EQ(empty.transform().parent(), &root.transform());
  // The root's own button is left out and the inactive one counted: On, Deep and Off make 3.
  EXPECT_EQ(GameObjectExtensions::NuvGetComponentsInChildOnly<plat::Button>(root).size(), 3u);
  // An object built with a plain Transform has no rect transform, and the helper answers with null
  // rather than failing.
  EXPECT_EQ(GameObjectExtensions::NuvRectTransform(root), nullptr);
  GameObject& ui = GameObject::createWithTransform<plat::RectTransform>("Panel");
  EXPECT_EQ(GameObjectExtensions::NuvRectTransform(ui), &ui.transform());
  EXPECT_EQ(MonoExtensions::NuvRectTransform(ui.transform()), &ui.transform());
}

}  // namespace
