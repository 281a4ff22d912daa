#pragma once
// What one GUI frame reads from the platform: the display, the frame time and
// the pointer, button, keys and text of the frame's input sample.

#include <string>
#include <vector>

#include "platform/input/key_code.hpp"
#include "platform/math/vector2.hpp"

namespace plat {

struct GuiFrameInput {
  /// In pixels.
  Vector2 displaySize;
  /// Unscaled seconds since the previous frame.
  float deltaTime = 0.0f;
  /// In pixels from the TOP-left corner (the platform's pointer is from the bottom left).
  Vector2 pointer;
  /// Held, or pressed during the sample: a press and release sampled together
  /// still reach the GUI as one frame down (and up in the next).
  bool primaryButton = false;
  /// The keys held or pressed during the sample.
  std::vector<KeyCode> keys;
  /// UTF-8 text typed during the sample.
  std::string text;

  /// This frame's values from Screen, Time and Input.
  static GuiFrameInput fromPlatform();
};

}  // namespace plat
