/*
 * Checks the host that draws an immediate-mode GUI through a callback, on a canvas scaled to the
 * screen. Listen creates the host on a named object and returns a reference to it. Frames then
 * call the callback with the canvas size until it returns true or Release is called. The tests
 * step frames, count the calls and search for a remaining host.
 */
#include "shell/creative/immediate_gui_helper.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "tests/shell/shell_gui_test.hpp"

namespace TheGame::Scripts::CreativeMode::test {
namespace {

using Scripts::test::ShellGuiTest;

class ImmediateGuiHelperTest : public ShellGuiTest {};

TEST_F(ImmediateGuiHelperTest, TheCanvasFitsTheScreenByHeightOnWideScreensElseByWidth) {
  struct Case {
    int width;
    int height;
    float scale;
  };
  // The measure is a canvas of 450 x 720, a ratio of 0.625. A narrower screen scales by width:
  // 1080 / 2340 is 0.46, so the scale is 1080 / 450 = 2.4. A wider one scales by height: 1920 x
  // 1080 gives 1080 / 720 = 1.5.
  const Case cases[] = {
      {1080, 2340, 2.4f},           // a tall phone: by width
      {1536, 2048, 2048.0f / 720},  // a tablet (0.75): by height
      {450, 720, 1.0f},             // exactly 450 : 720
      {900, 1440, 2.0f},
      {1920, 1080, 1.5f},  // landscape: by height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_FLOAT_EQ(ImmediateGuiHelper::ScaleFor(c.width, c.height), c.scale);
  }
}

TEST_F(ImmediateGuiHelperTest, TheCallbackDrawsOnTheScaledCanvasUntilItAsksToGo) {
  int clicks = 0;
  bool done = false;
  std::vector<std::pair<int, int>> sizes;
  ImmediateGuiHelper& host = ImmediateGuiHelper::Listen(
      [&](int w, int h) {
        sizes.emplace_back(w, h);
        if (plat::Gui::button({100, 600, 100, 40}, "Go")) ++clicks;
        return done;
      },
      "Tool");
  EXPECT_EQ(host.gameObject().name(), "Tool");
  frames(1);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), (std::pair<int, int>{450, 720}));
  EXPECT_FLOAT_EQ(host.scale, 2.0f);

  // At scale 2 the button covers pixels 200 to 400 across and 1200 to 1280 down, so canvas point
  // (190, 630) hits it and pixel (190, 630) does not.
  click({190, 630});
  EXPECT_EQ(clicks, 1) << "canvas units reach the screen doubled";
  plat::InputDriver::moveTo({190, 1440 - 630});  // the unscaled spot
  plat::InputDriver::press();
  frames(1);
  plat::InputDriver::release();
  frames(1);
  EXPECT_EQ(clicks, 1);

  done = true;
  frames(1);
  const std::size_t calls = sizes.size();
  frames(2);
  EXPECT_EQ(sizes.size(), calls) << "a callback that returned true is not called again";
  EXPECT_EQ(plat::findObjectOfType<ImmediateGuiHelper>(), nullptr) << "its host is gone";
}

TEST_F(ImmediateGuiHelperTest, AReleasedHostNeverCallsBack) {
  int calls = 0;
  plat::Ref<ImmediateGuiHelper> host = &ImmediateGuiHelper::Listen(
      [&](int, int) {
        ++calls;
        return false;
      },
      "Overlay");
  frames(1);
  EXPECT_EQ(calls, 1);
  ImmediateGuiHelper::Release(host);
  EXPECT_FALSE(host);
  frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(plat::findObjectOfType<ImmediateGuiHelper>(), nullptr);
}

TEST_F(ImmediateGuiHelperTest, ACallbackMayReleaseItsOwnHost) {
  int calls = 0;
  plat::Ref<ImmediateGuiHelper> host;
  host = &ImmediateGuiHelper::Listen(
      [&host, &calls, kept = std::vector<int>(64, 7)](int, int) {
        ++calls;
        ImmediateGuiHelper::Release(host);  // as an owner does that goes with its scene
        return kept.back() == 7;
      },
      "Self");
  frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(plat::findObjectOfType<ImmediateGuiHelper>(), nullptr);
}

}  // namespace
}  // namespace TheGame::Scripts::CreativeMode::test
