/*
 * Runs the game in a window. Each pass feeds SDL's events to the input, advances the player by one
 * frame, brings the sound in line, then draws, saves due pictures, swaps and waits for the pacer.
 * A quit, from the window or the game, or the frame count ends the loop, and the result is 1 if
 * the window could not open or a picture failed.
 */
#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/app/detail/frame_count.hpp"
#include "platform/app/detail/run_loops.hpp"
#include "platform/app/frame_pacer.hpp"
#include "platform/app/screenshot_schedule.hpp"
#include "platform/app/sdl_event_input.hpp"
#include "platform/app/sdl_window.hpp"
#include "platform/app/sound_output.hpp"
#include "platform/core/player.hpp"
#include "platform/gl/frame_renderer.hpp"
#include "platform/gl/screen_capture.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"

namespace plat::detail {

int runWindowed(const AppOptions& options) {
  // Declared first so it is destroyed last: the renderer still has its OpenGL context when it
  // goes.
  std::unique_ptr<SdlWindow> window = SdlWindow::open(options.title, options.width, options.height);
  if (!window) return 1;
  std::unique_ptr<SoundOutput> sound = SoundOutput::open();
  FrameRenderer renderer;
  // ImGui's window back end brings the clipboard and mouse cursors; its input
  // comes through the platform's (events are not passed to it).
  ImGui_ImplSDL2_InitForOpenGL(window->handle(), window->glContext());
  SdlEventInput input;
  FramePacer pacer;
  const ScreenshotSchedule schedule(options);

  auto fitScreen = [&window] {
    const Vector2Int size = window->drawableSize();
    // A minimised window can report a zero size; the last usable screen size is kept then.
    if (size.x > 0 && size.y > 0) Screen::setSize(size.x, size.y);
  };
  fitScreen();
  Screen::setDpi(window->dpi());
  Input::install();
  Player::setRealtime(!options.virtualFrames);

  bool allWritten = true;
  for (int frame = 1; anotherFrame(options, frame); ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      const WindowEvent happened = input.feed(event, window->size(), window->drawableSize());
      if (happened == WindowEvent::Quit) Application::quit();
      if (happened == WindowEvent::Resized) fitScreen();
    }
    // A quit among the events ends the run before another game frame starts.
    if (Application::isQuitting()) break;
    ImGui_ImplSDL2_NewFrame();
    // GUI coordinates are drawable pixels already.
    ImGui::GetIO().DisplayFramebufferScale = {1.0f, 1.0f};
    Player::frame();
    // Follows the frame because it compares the sounds with the playback that frame left behind.
    if (sound) sound->sync();

    const Vector2Int size = window->drawableSize();
    if (size.x < 1 || size.y < 1) {  // minimised: nothing to show, and no swap to wait on
      SDL_Delay(10);
      continue;
    }
    renderer.draw(size.x, size.y);
    // Saved before the swap, after which the back buffer's contents are undefined.
    for (const auto& file : schedule.takeFilesFor(frame))
      allWritten = ScreenCapture::captureScreenshot(file, size.x, size.y) && allWritten;
    window->swap();
    pacer.wait();
  }
  Player::setRealtime(false);
  // The ImGui back end was given the window's handle, so it shuts down before the window is
  // destroyed.
  ImGui_ImplSDL2_Shutdown();
  return allWritten ? 0 : 1;
}

}  // namespace plat::detail
