/*
 * Checks that a binder component writes the translation of its id into the text component it
 * points at, for three kinds of text. The fixture fixes the language and writes a small table; a
 * test attaches binders in code or loads them from a scene, runs a frame so that they start, and
 * reads the target back. The fields of a binder must be set before that first frame, because the
 * text is written once.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/find_objects.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "platform/ui/world_text_mesh.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/localization/text_localization_mono.hpp"
#include "shell/localization/ui_mesh_text_localization_mono.hpp"
#include "shell/localization/world_mesh_text_localization_mono.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::Localization::test {
namespace {

using Scripts::test::ShellTest;

class LocalizationBindersTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    plat::Application::setSystemLanguage(plat::SystemLanguage::English);
    writeAsset("resources/Translations.tsv",
               "id\ten\tde\n"
               "LEVEL\tLevel %s\tLevel %s\n"
               "CONTINUE\tContinue\tWeiter\n");
  }

  // A label of type T (on a canvas) with a binder B pointing at it.
  template <class B, class T>
  static T& bound(const char* id, std::vector<std::string> parameters = {}) {
    // World text gets a canvas here too, which lets one helper build the three kinds of label.
    auto& canvas = plat::GameObject::createWithTransform<plat::RectTransform>("Canvas");
    canvas.addComponent<plat::Canvas>();
    auto& object = plat::GameObject::createWithTransform<plat::RectTransform>(id);
    object.transform().setParent(&canvas.transform(), false);
    T& target = object.addComponent<T>();
    // A text that the table does not contain, so an untouched target can be told from a written
    // one.
    target.setText("unset");
    B& binder = object.addComponent<B>();
    // Set after the component is added, which is early enough because the binder uses its fields
    // when it starts, in the next frame.
    binder.text = &target;
    binder.textId = id;
    binder.parameters = std::move(parameters);
    return target;
  }
};

TEST_F(LocalizationBindersTest, EachBinderSetsItsTargetOnceWhenStarted) {
  plat::Text& text = bound<TextLocalizationMono, plat::Text>("LEVEL", {"7"});
  plat::WorldTextMesh& world = bound<WorldMeshTextLocalizationMono, plat::WorldTextMesh>("CONTINUE");
  plat::UiTextMesh& ui = bound<UIMeshTextLocalizationMono, plat::UiTextMesh>("MISSING");
  EXPECT_EQ(text.text(), "unset") << "nothing before the binders start";
  frames(1);
  EXPECT_EQ(text.text(), "Level 7");
  EXPECT_EQ(world.text(), "Continue");
  EXPECT_EQ(ui.text(), "[W]MISSING") << "an untranslated id is visible in play";

  // The first three binders have started by now, so the change can reach just those added later.
  LocalizationManager::SetLanguageCode("de");
  frames(1);
  EXPECT_EQ(world.text(), "Continue") << "texts already set are not refreshed";
  plat::WorldTextMesh& later = bound<WorldMeshTextLocalizationMono, plat::WorldTextMesh>("CONTINUE");
  frames(1);
  EXPECT_EQ(later.text(), "Weiter") << "a binder started after the change uses the new language";
}

TEST_F(LocalizationBindersTest, ABinderWithoutItsTargetSaysSo) {
  plat::GameObject& object = plat::GameObject::create("Label");
  // No target is assigned, and starting the binder must end in a log line instead of a write.
  object.addComponent<TextLocalizationMono>().textId = "CONTINUE";
  frames(1);
  EXPECT_TRUE(log().contains("has no text to show \"CONTINUE\""));
}

TEST_F(LocalizationBindersTest, AuthoredBindersNameTheirTargets) {
  // "#label" and "#mesh" refer to objects by their id, and each binder finds the text component on
  // that object. The world binder gives no textId, so its default TEST is looked up, which the
  // table lacks.
  writeAsset("scenes/Menu.scene.json", R"([
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
      {"id": "label", "name": "Label", "rect": {}, "components": [
        {"type": "Text"},
        {"type": "TextLocalizationMono", "text": "#label", "textId": "LEVEL", "parameters": ["3"]}]},
      {"id": "mesh", "name": "Mesh", "rect": {}, "components": [
        {"type": "UiTextMesh"},
        {"type": "UIMeshTextLocalizationMono", "text": "#mesh", "textId": "CONTINUE"}]}]},
    {"id": "world", "name": "World", "components": [
      {"type": "WorldTextMesh"},
      {"type": "WorldMeshTextLocalizationMono", "text": "#world"}]}])");
  ASSERT_TRUE(plat::SceneManager::loadScene("Menu"));
  frames(1);
  EXPECT_EQ(plat::findObjectOfType<plat::Text>()->text(), "Level 3");
  EXPECT_EQ(plat::findObjectOfType<plat::UiTextMesh>()->text(), "Continue");
  EXPECT_EQ(plat::findObjectOfType<plat::WorldTextMesh>()->text(), "[W]TEST") << "the default id";
}

}  // namespace
}  // namespace TheGame::Scripts::Localization::test
