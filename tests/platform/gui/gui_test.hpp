#pragma once
// A fixture for GUI tests: a fresh GUI context installed into the Player, a
// 900 x 1440 screen (twice the tools' 450 x 720 canvas), and helpers that
// drive the pointer in GUI coordinates (pixels from the top-left corner).

#include <functional>

#include "platform/core/game_object.hpp"
#include "platform/core/script.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat::test {

class GuiTest : public testkit::EngineTest {
 protected:
  static constexpr int screenWidth = 900;
  static constexpr int screenHeight = 1440;

  void SetUp() override {
    EngineTest::SetUp();
    GuiContext::resetForTests();
    GuiContext::install();
    Screen::setSize(screenWidth, screenHeight);
  }
  void TearDown() override {
    GuiContext::resetForTests();
    EngineTest::TearDown();
  }

  /// The platform's pointer position (bottom-left origin) of a GUI point.
  static Vector2 screenPoint(Vector2 gui) { return {gui.x, static_cast<float>(screenHeight) - gui.y}; }
  static void moveTo(Vector2 gui) { InputDriver::moveTo(screenPoint(gui)); }
  /// Press and release sampled in one frame.
  static void tap(Vector2 gui) { InputDriver::tap(screenPoint(gui)); }
  static void press(Vector2 gui) {
    moveTo(gui);
    InputDriver::press();
  }
  static void release() { InputDriver::release(); }
};

/// A script whose on-GUI call runs a function.
class GuiScript : public Script {
 public:
  std::function<void()> draw;

 protected:
  void onGui() override {
    if (draw) draw();
  }
};

/// A new object with a GuiScript running `draw`.
inline GuiScript& onGui(std::function<void()> draw) {
  auto& script = GameObject::create("Gui").addComponent<GuiScript>();
  script.draw = std::move(draw);
  return script;
}

}  // namespace plat::test
