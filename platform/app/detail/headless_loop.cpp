/*
 * Runs frames without a window until the count or a quit ends the run, and returns 1 if offscreen
 * drawing is unavailable or a picture failed.
 */
#include "platform/app/detail/frame_count.hpp"
#include "platform/app/detail/offscreen_pictures.hpp"
#include "platform/app/detail/run_loops.hpp"
#include "platform/core/player.hpp"
#include "platform/input/screen.hpp"

namespace plat::detail {

int runHeadless(const AppOptions& options) {
  // Comes before the pictures are created, as their target takes its size from Screen.
  Screen::setSize(options.width, options.height);
  Player::setRealtime(false);
  std::unique_ptr<OffscreenPictures> pictures;
  if (options.wantsPictures()) {
    pictures = OffscreenPictures::create(options);
    if (!pictures) return 1;
  }
  bool allWritten = true;
  for (int frame = 1; anotherFrame(options, frame); ++frame) {
    Player::frame();
    if (pictures && !pictures->afterFrame(frame)) allWritten = false;
  }
  return allWritten ? 0 : 1;
}

}  // namespace plat::detail
