#pragma once
// A resizable SDL2 window with an OpenGL 3.3 core context (24-bit depth, vertical
// sync when the driver has it), current on the creating thread.

#include <memory>
#include <string>

#include "platform/math/vector2_int.hpp"

struct SDL_Window;

namespace plat {

class SdlWindow {
 public:
  /// An open window, or null with the reason logged.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  /// In SDL's window units (what mouse events use).
  Vector2Int size() const;
  /// In pixels (what drawing and the platform's Screen use).
  Vector2Int drawableSize() const;
  /// The display's dots per inch (0 when unknown).
  float dpi() const;

  /// Shows what was drawn since the last swap.
  void swap();

 private:
  SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;
};

}  // namespace plat
