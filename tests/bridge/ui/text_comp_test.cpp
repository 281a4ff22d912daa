// A text goes to the first live target of the three, in their order; with
// none, writing does nothing and reading gives none.

#include "bridge/ui/text_comp.hpp"

#include <gtest/gtest.h>

#include "bridge/ui/text_serialized.hpp"
#include "platform/core/destroy.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using namespace Nuvak::NuvakEcsYondraIntegration::UI;

// Checks which of three possible text targets a TextComp uses: the label, then the world text,
// then the UI mesh text. SetUp creates all three with different contents, so the text read back
// tells which one was chosen. The tests then leave targets out, destroy one, or take them from an
// authored component.
class TextCompTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    label = &plat::GameObject::createWithTransform<plat::RectTransform>("Label").addComponent<plat::Text>();
    world = &plat::GameObject::create("World").addComponent<plat::WorldTextMesh>();
    mesh =
        &plat::GameObject::createWithTransform<plat::RectTransform>("Mesh").addComponent<plat::UiTextMesh>();
    label->setText("label");
    world->setText("world");
    mesh->setText("mesh");
  }
  plat::Text* label = nullptr;
  plat::WorldTextMesh* world = nullptr;
  plat::UiTextMesh* mesh = nullptr;
};

TEST_F(TextCompTest, FirstLiveTargetIsReadAndWritten) {
  // The flags say which targets are handed over, and "read" is the content of the one that should
  // win.
  struct Case {
    bool label, world, mesh;
    const char* read;
  };
  for (const Case c : {Case{true, true, true, "label"}, Case{false, true, true, "world"},
                       Case{false, false, true, "mesh"}, Case{true, false, true, "label"}}) {
    TextComp text(c.label ? label : nullptr, c.world ? world : nullptr, c.mesh ? mesh : nullptr);
    ASSERT_TRUE(text.text().has_value());
    EXPECT_EQ(c.read, *text.text());
    text.text("new");
    EXPECT_EQ("new", *text.text());
    // Adds up the comparisons as 0 or 1: exactly one target may change, even when several are
    // present.
    const int changed = (label->text() == "new") + (world->text() == "new") + (mesh->text() == "new");
    EXPECT_EQ(1, changed);
    // The targets are shared by all cases, so the contents are put back for the next one.
    label->setText("label");
    world->setText("world");
    mesh->setText("mesh");
  }
}

TEST_F(TextCompTest, WithoutLiveTargetsNothingIsWrittenOrRead) {
  TextComp none;
  none.text("ignored");
  EXPECT_FALSE(none.text().has_value());
  TextComp destroyed(label, nullptr, nullptr);
  // The component still holds its pointer to the label. It has to notice that the target is gone,
  // both when reading and when writing.
  plat::destroyImmediate(label->gameObject());
  EXPECT_FALSE(destroyed.text().has_value());
  destroyed.text("ignored");
}

TEST_F(TextCompTest, AuthoredTargetsKeepTheirOrder) {
  TextSerialized& authored = plat::GameObject::create("Authored").addComponent<TextSerialized>();
  // The label stays unset, so the world text comes first although the mesh text is present too.
  authored.meshText = world;
  authored.meshUIText = mesh;
  // Hides the fixture's text target of the same name from here on, so the target has to be
  // assigned above.
  World world;
  // The cast throws unless the component data is exactly a TextComp.
  const TextComp text = std::any_cast<TextComp>(authored.GetComponentData(world));
  EXPECT_EQ("world", *text.text());
}

}  // namespace
}  // namespace BridgeTest
