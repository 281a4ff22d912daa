#pragma once
// Feeds SDL window events to the platform's input (InputDriver), as a player's
// mouse and finger: the left button is button 0, the right one button 1, and
// the first finger on a touch screen is the first touch (button 0); SDL's mouse
// events made up from touches are dropped so a tap counts once. Positions are
// turned into drawable pixels with the origin at the bottom left. Keys and
// typed text go through as well.

#include <SDL.h>

#include <optional>

#include "platform/math/vector2.hpp"
#include "platform/math/vector2_int.hpp"

namespace plat {

enum class WindowEvent { None, Quit, Resized };

class SdlEventInput {
 public:
  /// `windowSize` in SDL's window units, `drawableSize` in pixels.
  WindowEvent feed(const SDL_Event& event, Vector2Int windowSize, Vector2Int drawableSize);

  /// A window point (origin top left) in drawable pixels from the bottom left.
  static Vector2 toScreen(float x, float y, Vector2Int windowSize, Vector2Int drawableSize);

 private:
  std::optional<SDL_FingerID> finger_;
};

}  // namespace plat
