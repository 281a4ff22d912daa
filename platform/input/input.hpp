#pragma once
// Pointer and keyboard state as sampled at the start of the current frame
// (before any script runs). Button 0 is the primary button or the first touch,
// 1 the secondary button. Positions are in pixels from the bottom-left corner.
// "Down" and "Up" hold for the one frame in which the press or release was
// sampled; a press and release between two samples give both in one frame.

#include <string>

#include "platform/input/key_code.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class Input {
 public:
  static constexpr int buttonCount = 2;

  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  /// (x, y, 0) in pixels.
  static Vector3 mousePosition();
  /// 1 while the first touch (driven as button 0 by touch calls) is down, else 0.
  static int touchCount();

  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  /// The text typed since the previous sample.
  static const std::string& inputString();

  /// Installs the per-frame sample into the Player (done by every call here and
  /// by InputDriver; explicit for hosts that feed input before reading any).
  static void install();
  static void resetForTests();
};

}  // namespace plat
