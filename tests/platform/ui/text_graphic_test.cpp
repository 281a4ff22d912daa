/*
 * Puts a Text and a UiTextMesh on one object and checks that each is found by its own type and
 * both by TextGraphic, then that an instantiated copy keeps text and colour.
 */
#include "platform/ui/text_graphic.hpp"

#include <gtest/gtest.h>

#include "platform/core/instantiate.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "ui_test.hpp"

namespace plat {
namespace {

class TextGraphicTest : public test::UiTest {};

TEST_F(TextGraphicTest, LabelsAndTextMeshesAreDistinctTextsThatClonesKeep) {
  RectTransform& row = element(canvas("Canvas"), "Row", {0, 0, 300, 40});
  auto& label = row.gameObject().addComponent<Text>();
  auto& mesh = row.gameObject().addComponent<UiTextMesh>();
  label.setText("Level 7");
  label.setColor(Color::red());
  mesh.setText("120");
  EXPECT_EQ(row.gameObject().getComponent<Text>(), &label) << "a text mesh is not a label";
  EXPECT_EQ(row.gameObject().getComponents<TextGraphic>().size(), 2u);

  GameObject& copy = instantiate(row.gameObject());
  EXPECT_EQ(copy.getComponent<Text>()->text(), "Level 7");
  EXPECT_EQ(copy.getComponent<Text>()->color(), Color::red());
  EXPECT_EQ(copy.getComponent<UiTextMesh>()->text(), "120");
  // Writing to the copy and reading the source shows that the two do not share their string.
  copy.getComponent<Text>()->setText("Level 8");
  EXPECT_EQ(label.text(), "Level 7");
}

}  // namespace
}  // namespace plat
