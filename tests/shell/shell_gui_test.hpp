#pragma once
// The shell fixture for the developer tools' GUI: a fresh GUI context in the
// Player and a 900 x 1440 screen, on which the tools' 450 x 720 canvas is
// scaled by 2, with the pointer driven in canvas units (from the top-left
// corner).

#include "platform/gui/gui.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {

class ShellGuiTest : public ShellTest {
 protected:
  static constexpr int screenWidth = 900;
  static constexpr int screenHeight = 1440;
  static constexpr float canvasScale = 2.0f;

  void SetUp() override {
    ShellTest::SetUp();
    plat::GuiContext::resetForTests();
    plat::GuiContext::install();
    plat::Screen::setSize(screenWidth, screenHeight);
  }
  void TearDown() override {
    plat::GuiContext::resetForTests();
    ShellTest::TearDown();
  }

  /// The platform's pointer position (bottom-left origin) of a canvas point.
  static plat::Vector2 screenPoint(plat::Vector2 canvas) {
    return {canvas.x * canvasScale, static_cast<float>(screenHeight) - canvas.y * canvasScale};
  }
  static void moveTo(plat::Vector2 canvas) { plat::InputDriver::moveTo(screenPoint(canvas)); }
  /// Press at a canvas point in one frame, release in the next.
  static void click(plat::Vector2 canvas) {
    moveTo(canvas);
    plat::InputDriver::press();
    frames(1);
    plat::InputDriver::release();
    frames(1);
  }
  static void type(const std::string& text) {
    plat::InputDriver::typeText(text);
    frames(1);
  }
};

}  // namespace TheGame::Scripts::test
