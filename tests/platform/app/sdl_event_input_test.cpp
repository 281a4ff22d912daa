/*
 * Feeds hand-built SDL events to SdlEventInput and reads the outcome from the engine's static
 * Input. Each event is passed with the window size and the drawable size, because positions are
 * scaled from window units to pixels and turned to count from the bottom. Pointer, key and text
 * changes are read after frames(1), while quit and resize come back at once as the result of feed.
 */
#include "platform/app/sdl_event_input.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/input.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

// A window of 270 x 480 units drawn at 540 x 960 pixels (a high-density display).
const Vector2Int kWindow{270, 480};
// Twice the window in both directions, so a position that was not scaled would come out at half
// the expected distance.
const Vector2Int kDrawable{540, 960};

// SDL puts SDL_TOUCH_MOUSEID in `which` for mouse events it makes up from touches; 0 stands for an
// ordinary mouse here.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window, with y growing downwards, unlike the
// window units of mouse events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

struct SdlEventInputTest : testkit::EngineTest {
  SdlEventInput input;
  WindowEvent feed(const SDL_Event& e) { return input.feed(e, kWindow, kDrawable); }
};

TEST_F(SdlEventInputTest, TheLeftButtonIsTheFirstPointerInPixelsFromTheBottomLeft) {
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0));
  frames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(20.0f, 959.0f, 0.0f));  // the top row of pixels
  feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 135, 479));
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 135, 479));
  frames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  // x is 135 * 2 = 270; y is 479 * 2 = 958 from the top, so 959 - 958 = 1 from the bottom.
  EXPECT_EQ(Input::mousePosition(), Vector3(270.0f, 1.0f, 0.0f));
}

TEST_F(SdlEventInputTest, TheFirstFingerIsTheTouchAndMadeUpMouseEventsAreDropped) {
  feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 135, 120, SDL_TOUCH_MOUSEID));
  feed(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger is not followed
  frames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 1);
  // 0.5 * 540 = 270 and 959 - 0.25 * 960 = 719: still the first finger's place.
  EXPECT_EQ(Input::mousePosition(), Vector3(270.0f, 719.0f, 0.0f));
  feed(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  feed(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  frames(1);
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(135.0f, 479.0f, 0.0f));
  feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0, SDL_TOUCH_MOUSEID));
  feed(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  frames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlEventInputTest, KeysTextAndWindowEvents) {
  EXPECT_EQ(feed(key(SDL_KEYDOWN, SDLK_j)), WindowEvent::None);
  feed(key(SDL_KEYDOWN, SDLK_SPACE));
  feed(key(SDL_KEYDOWN, SDLK_2));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The field is a fixed char array, so the text must be short; in UTF-8 this one takes three
  // bytes and a terminator.
  std::strcpy(text.text.text, "hé");
  feed(text);
  frames(1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::J));
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Alpha2));
  EXPECT_EQ(Input::inputString(), "hé");

  feed(key(SDL_KEYDOWN, SDLK_j, 1));  // a key repeat is no new press
  frames(1);
  EXPECT_TRUE(Input::getKey(KeyCode::J));
  EXPECT_FALSE(Input::getKeyDown(KeyCode::J));
  feed(key(SDL_KEYUP, SDLK_j));
  frames(1);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::J));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(feed(quit), WindowEvent::Quit);
  // A window event carries its kind in window.event, so the type alone would not say that the size
  // changed.
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_EQ(feed(resized), WindowEvent::Resized);
}

}  // namespace
}  // namespace plat
