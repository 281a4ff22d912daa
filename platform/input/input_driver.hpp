#pragma once
// Scripted input for tests, the autoplay bot and window hosts: calls queue
// events that the next frame's sample applies in order.

#include <string>

#include "platform/input/key_code.hpp"
#include "platform/math/vector2.hpp"

namespace plat {

class InputDriver {
 public:
  /// Button 0 or 1 (other values are logged and ignored).
  static void press(int button = 0);
  static void release(int button = 0);
  /// The pointer position in pixels from the bottom-left corner.
  static void moveTo(Vector2 position);
  /// Press then release of button 0 at a position, both in the next sample.
  static void tap(Vector2 position);
  /// The first touch: begins (button 0 down) at a position, moves, ends.
  static void touchBegin(Vector2 position);
  static void touchMove(Vector2 position);
  static void touchEnd();

  static void pressKey(KeyCode key);
  static void releaseKey(KeyCode key);
  /// Text typed (appears in Input::inputString for one frame).
  static void typeText(const std::string& text);

  /// Applies the queued events; the Player's input phase calls it once a frame.
  static void sample();
};

}  // namespace plat
