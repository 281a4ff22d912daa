/*
 * Translates one SDL event at a time into InputDriver calls and tells the window loop about quits
 * and size changes. Mouse and finger positions both pass through toScreen, so they share one
 * coordinate system. The state kept between events is the id of the finger being followed, set
 * when it goes down and cleared when it lifts.
 */
#include "platform/app/sdl_event_input.hpp"

#include <string>

#include "platform/app/sdl_key_map.hpp"
#include "platform/input/input_driver.hpp"

namespace plat {

namespace {

// Gives -1 for other buttons, which feed then ignores.
int buttonOf(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return 0;
  if (sdlButton == SDL_BUTTON_RIGHT) return 1;
  return -1;
}

}  // namespace

// Scales by the pixels per window unit, then flips y. With an 800x600 window and a 1600x1200
// drawable, the point (100, 50) becomes (200, 1099). The 1 is taken off because rows count from 0:
// at equal sizes, row 599 of 600 becomes 0. An empty window side falls back to a scale of 1, which
// avoids dividing by zero.
Vector2 SdlEventInput::toScreen(float x, float y, Vector2Int windowSize, Vector2Int drawableSize) {
  const float sx = windowSize.x > 0 ? static_cast<float>(drawableSize.x) / windowSize.x : 1.0f;
  const float sy = windowSize.y > 0 ? static_cast<float>(drawableSize.y) / windowSize.y : 1.0f;
  return {x * sx, static_cast<float>(drawableSize.y) - 1.0f - y * sy};
}

WindowEvent SdlEventInput::feed(const SDL_Event& event, Vector2Int windowSize, Vector2Int drawableSize) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowEvent::Quit;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ? WindowEvent::Resized : WindowEvent::None;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        InputDriver::moveTo(toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                     windowSize, drawableSize));
      return WindowEvent::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = buttonOf(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return WindowEvent::None;
      // Moves first so that the press or release happens at the event's own position, even without
      // a motion event before it.
      InputDriver::moveTo(toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                   windowSize, drawableSize));
      if (event.type == SDL_MOUSEBUTTONDOWN)
        InputDriver::press(button);
      else
        InputDriver::release(button);
      return WindowEvent::None;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0 to 1 across the window.
      const Vector2 at =
          toScreen(event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y, windowSize, drawableSize);
      if (event.type == SDL_FINGERDOWN) {
        // While one finger is followed, further fingers are ignored; their moves and lifts fail
        // the id test below.
        if (finger_) return WindowEvent::None;
        finger_ = event.tfinger.fingerId;
        InputDriver::touchBegin(at);
      } else if (finger_ == event.tfinger.fingerId) {
        if (event.type == SDL_FINGERMOTION) {
          InputDriver::touchMove(at);
        } else {
          InputDriver::touchEnd();
          // Frees the slot, so the next finger to go down is followed.
          finger_.reset();
        }
      }
      return WindowEvent::None;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = keyCodeFromSdl(event.key.keysym.sym);
      // Auto-repeat events of a held key are dropped, so holding it counts as one press.
      if (key == KeyCode::None || event.key.repeat != 0) return WindowEvent::None;
      if (event.type == SDL_KEYDOWN)
        InputDriver::pressKey(key);
      else
        InputDriver::releaseKey(key);
      return WindowEvent::None;
    }
    case SDL_TEXTINPUT:
      InputDriver::typeText(std::string(event.text.text));
      return WindowEvent::None;
    default:
      return WindowEvent::None;
  }
}

}  // namespace plat
