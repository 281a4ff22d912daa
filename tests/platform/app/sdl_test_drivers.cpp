// SDL draws and plays without a display or a sound card in these tests: its
// offscreen video driver (OpenGL through EGL) and its dummy audio driver,
// unless the environment names others.

#include <cstdlib>

namespace {

const bool driversChosen = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
