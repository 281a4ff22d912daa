/*
 * Builds the level the tool tests play on and turns canvas coordinates into pointer input. Loading
 * writes the fixture level with a currency counter added, lets the caller edit it and then plays
 * it. Clicks pass through the canvas scale and a vertical flip to the input driver, and frames run
 * in between so that the GUI sees each change. Each test starts with a fresh GUI context.
 */
#include "tests/game/tools/tools_test.hpp"

#include "platform/gui/gui_context.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "shell/creative/immediate_gui_helper.hpp"

namespace TheGame::Scripts::test {

void ToolsTest::SetUp() {
  LevelPlayTest::SetUp();
  plat::GuiContext::resetForTests();
  plat::GuiContext::install();
}

void ToolsTest::TearDown() {
  plat::GuiContext::resetForTests();
  LevelPlayTest::TearDown();
}

void ToolsTest::PlayTools(const std::function<void(plat::Json&)>& change) {
  WriteLevel("Tools", [&change](plat::Json& scene) {
    const plat::Json rect = {{"anchorMin", {0, 0}},
                             {"anchorMax", {0, 0}},
                             {"pivot", {0, 0}},
                             {"pos", {100, 1200}},
                             {"size", {200, 100}}};
    // Anchors on opposite corners with zero size stretch the icon and the text over the whole
    // counter.
    const plat::Json inside = {{"anchorMin", {0, 0}},
                               {"anchorMax", {1, 1}},
                               {"pivot", {0.5, 0.5}},
                               {"pos", {0, 0}},
                               {"size", {0, 0}}};
    const plat::Json counter = {{"collectibleIconRectTransform", "#canvas/Counter/Icon"},
                                {"textRectTransform", "#canvas/Counter/Text"},
                                {"collectibleText", "#canvas/Counter/Text"},
                                {"scaleEffectDuration", 0.5}};
    Node(scene, "canvas")["children"].push_back(
        {{"name", "Counter"},
         {"rect", rect},
         {"components",
          {{{"type", "GameObjectEntity"}},
           {{"type", "CollectibleUICompSerialized"}, {"component", counter}}}},
         {"children",
          {{{"name", "Icon"}, {"rect", inside}, {"components", {{{"type", "Image"}}}}},
           {{"name", "Text"}, {"rect", inside}, {"components", {{{"type", "Text"}}}}}}}});
    // Runs last so that a test can edit the counter too; the default empty function is skipped.
    if (change) change(scene);
  });
  Play("Tools");
}

float ToolsTest::CanvasScale() {
  return CreativeMode::ImmediateGuiHelper::ScaleFor(plat::Screen::width(), plat::Screen::height());
}

plat::Vector2 ToolsTest::ScreenPoint(plat::Vector2 canvas) {
  // Canvas y counts down from the top, pointer y up from the bottom: at scale 2.4 on 1080 x 1920,
  // (400, 25) becomes (960, 1860).
  return {canvas.x * CanvasScale(), static_cast<float>(plat::Screen::height()) - canvas.y * CanvasScale()};
}

void ToolsTest::MoveTo(plat::Vector2 canvas) { plat::InputDriver::moveTo(ScreenPoint(canvas)); }

void ToolsTest::Click(plat::Vector2 canvas) {
  MoveTo(canvas);
  plat::InputDriver::press();
  // Without this frame the press and the release would fall into the same one.
  frames(1);
  plat::InputDriver::release();
  frames(1);
}

void ToolsTest::Type(const std::string& text) {
  plat::InputDriver::typeText(text);
  frames(1);
}

}  // namespace TheGame::Scripts::test
