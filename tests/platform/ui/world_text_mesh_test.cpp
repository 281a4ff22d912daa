#include "platform/ui/world_text_mesh.hpp"

#include <gtest/gtest.h>

#include "platform/core/instantiate.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "ui_test.hpp"

namespace plat {
namespace {

class WorldTextMeshTest : public test::UiTest {};

// A world text is not a UI element: it lives outside any canvas without a
// report and takes no clicks, while clones carry their own text and colour.
TEST_F(WorldTextMeshTest, LivesOutsideCanvasesAndClonesKeepTextAndColour) {
  GameObject::create("EventSystem").addComponent<UiEventSystem>();
  GameObject& sign = GameObject::create("Sign");
  sign.transform().setPosition({0, 2, 5});
  auto& text = sign.addComponent<WorldTextMesh>();
  EXPECT_EQ(text.text(), "");
  EXPECT_EQ(text.color(), Color::white());
  text.setText("+50");
  text.setColor(Color::yellow());

  InputDriver::tap({540, 960});
  frames(2);
  EXPECT_FALSE(UiEventSystem::current()->isPointerOverUi());
  EXPECT_EQ(log().count("Canvas"), 0);

  GameObject& copy = instantiate(sign);
  auto* copied = copy.getComponent<WorldTextMesh>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->text(), "+50");
  EXPECT_EQ(copied->color(), Color::yellow());
  copied->setText("+60");
  copied->setColor(Color::red());
  EXPECT_EQ(text.text(), "+50");
  EXPECT_EQ(text.color(), Color::yellow());
}

}  // namespace
}  // namespace plat
