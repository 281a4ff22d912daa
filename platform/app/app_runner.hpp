#pragma once
// The entry of an application: runs the Player's frames as the options say and
// returns the process's exit code.
//
// Windowed (the default): an SDL2 window with OpenGL; each frame the window's
// events feed the input, the Player runs the frame (in real time), the sound
// follows the audio sources, the frame is drawn, saved when the schedule says
// so or the game asked for it (ScreenshotRequests), shown (with vertical sync), and the loop waits for the
// application's target frame rate. Closing the window quits the application. Headless: virtual frames of 1/60
// s without SDL or sound, the screen at the options' size; pictures, when asked for, are drawn offscreen
// through EGL.
//
// The run ends when the application quits or after the options' frame count
// (then the application is quit, so its preferences are saved). The exit code
// is 1 when the window or the offscreen drawing cannot be made or a picture
// cannot be written, else 0.

#include "platform/app/app_options.hpp"

namespace plat {

struct AppRunner {
  AppRunner() = delete;

  static int run(const AppOptions& options);
};

}  // namespace plat
