/*
 * Opens and owns an SDL window with its OpenGL context. Opening goes in steps (subsystems, window,
 * context), and a failure undoes the steps already taken before returning null, so an SdlWindow
 * object holds both handles. The destructor undoes the same steps in reverse.
 */
#include "platform/app/sdl_window.hpp"

#include <SDL.h>

#include "base/log.hpp"

namespace plat {

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    base::Log::error(std::string("Window: SDL video cannot start: ") + SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    base::Log::error(std::string("Window: cannot open a window: ") + SDL_GetError());
    // Balances the SDL_InitSubSystem above; SDL counts these calls for each subsystem.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    base::Log::error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Applies to the current context, which SDL_GL_CreateContext has just set. Failure is logged but
  // not fatal, since the window works without vertical sync.
  if (SDL_GL_SetSwapInterval(1) != 0)
    base::Log::warning(std::string("Window: no vertical sync, frames are paced by the clock only: ") +
                       SDL_GetError());
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vector2Int SdlWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

// On a high-DPI display this can exceed size(), as the window is opened with
// SDL_WINDOW_ALLOW_HIGHDPI.
Vector2Int SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

// Asks for the display the window is on now, so the answer can change when the window moves to
// another.
float SdlWindow::dpi() const {
  float diagonal = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
  return diagonal;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace plat
