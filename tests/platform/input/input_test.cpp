/*
 * Feeds simulated mouse, touch, key and screen input to the engine and checks what Input and
 * Screen report back. A press made through InputDriver shows in Input only once frames() has run
 * the next frame and taken a new sample. The tests therefore stage events, advance a frame and
 * compare the held, down and up states, which button0() and keyA() gather into one Edges value.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/script.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

using InputTest = testkit::EngineTest;

// The braces in the tests fill these in order, held, down, up: {false, true, true} means both
// edges without the button being held.
struct Edges {
  bool held, down, up;
  friend bool operator==(const Edges&, const Edges&) = default;
};
Edges button0() {
  return {Input::getMouseButton(0), Input::getMouseButtonDown(0), Input::getMouseButtonUp(0)};
}
Edges keyA() {
  return {Input::getKey(KeyCode::A), Input::getKeyDown(KeyCode::A), Input::getKeyUp(KeyCode::A)};
}

TEST_F(InputTest, PressAndReleaseEdgesLastOneFrame) {
  InputDriver::moveTo({100.0f, 200.0f});
  InputDriver::press(0);
  EXPECT_EQ(button0(), (Edges{false, false, false})) << "nothing changes before the next sample";
  frames(1);
  EXPECT_EQ(button0(), (Edges{true, true, false}));
  EXPECT_EQ(Input::mousePosition(), (Vector3{100.0f, 200.0f, 0.0f}));
  EXPECT_EQ(Input::touchCount(), 1);
  frames(1);
  EXPECT_EQ(button0(), (Edges{true, false, false}));
  InputDriver::release(0);
  frames(1);
  EXPECT_EQ(button0(), (Edges{false, false, true}));
  frames(1);
  EXPECT_EQ(button0(), (Edges{false, false, false}));
  EXPECT_FALSE(Input::getMouseButton(1));
  EXPECT_FALSE(Input::getMouseButton(7));
}

TEST_F(InputTest, ATapWithinOneFrameGivesBothEdges) {
  InputDriver::tap({5.0f, 6.0f});
  frames(1);
  // Press and release both fall before the sample, so the button is no longer held when it is
  // taken, yet neither edge is lost.
  EXPECT_EQ(button0(), (Edges{false, true, true}));
  EXPECT_EQ(Input::mousePosition().x, 5.0f);
}

TEST_F(InputTest, TouchDrivesButtonZero) {
  InputDriver::touchBegin({1.0f, 2.0f});
  frames(1);
  InputDriver::touchMove({3.0f, 4.0f});
  frames(1);
  EXPECT_EQ(button0(), (Edges{true, false, false}));
  EXPECT_EQ(Input::mousePosition().y, 4.0f);
  InputDriver::touchEnd();
  frames(1);
  EXPECT_EQ(button0(), (Edges{false, false, true}));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysAndText) {
  InputDriver::pressKey(KeyCode::A);
  InputDriver::typeText("ab");
  frames(1);
  EXPECT_EQ(keyA(), (Edges{true, true, false}));
  EXPECT_EQ(Input::inputString(), "ab");
  EXPECT_FALSE(Input::getKey(KeyCode::D));
  frames(1);
  // Typed text lasts for one sample, although the key is still held here.
  EXPECT_EQ(Input::inputString(), "");
  InputDriver::releaseKey(KeyCode::A);
  frames(1);
  EXPECT_EQ(keyA(), (Edges{false, false, true}));
  InputDriver::pressKey(KeyCode::None);
  // The refusal is logged by the call itself, with no frame in between.
  EXPECT_TRUE(log().contains("not a key"));
}

TEST_F(InputTest, ScriptsSeeTheSampleOfTheirFrame) {
  struct Reader : Script {
    int downs = 0;
    void update() override { downs += Input::getMouseButtonDown(0) ? 1 : 0; }
  };
  auto& r = GameObject::create("R").addComponent<Reader>();
  frames(1);
  InputDriver::press(0);
  frames(3);
  // Of the three frames after the press only the first has the down edge; counting the held state
  // would give 3.
  EXPECT_EQ(r.downs, 1);
}

TEST_F(InputTest, ScreenSizeAndDensity) {
  EXPECT_EQ(Screen::width(), ProjectSettings::screenSize().x);
  EXPECT_EQ(Screen::height(), ProjectSettings::screenSize().y);
  EXPECT_EQ(Screen::dpi(), 0.0f);
  Screen::setSize(800, 600);
  Screen::setDpi(326.0f);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 600);
  EXPECT_EQ(Screen::dpi(), 326.0f);
  // A zero width is refused and leaves the earlier 800 in place.
  Screen::setSize(0, 600);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_TRUE(log().contains("is not a screen size"));
}

}  // namespace
}  // namespace plat
