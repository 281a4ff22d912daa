/*
 * Works out the files a frame is saved to by joining the options' single picture and series with
 * the game's own requests.
 */
#include "platform/app/screenshot_schedule.hpp"

#include <cstdio>

#include "platform/render/screenshot_requests.hpp"

namespace plat {

std::vector<std::filesystem::path> ScreenshotSchedule::filesFor(int frame) const {
  std::vector<std::filesystem::path> files;
  if (!options_.screenshotFile.empty() && frame == options_.screenshotFrame)
    files.push_back(options_.screenshotFile);
  // The zero test also guards the modulo. With screenshotEvery at 30, frame 60 gives
  // frame_000060.png.
  if (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    files.push_back(options_.screenshotFolder / name);
  }
  return files;
}

// Calling this takes the pending requests, so call it once a frame; filesFor leaves them alone.
std::vector<std::filesystem::path> ScreenshotSchedule::takeFilesFor(int frame) const {
  std::vector<std::filesystem::path> files = filesFor(frame);
  for (std::filesystem::path& asked : ScreenshotRequests::take()) files.push_back(std::move(asked));
  return files;
}

}  // namespace plat
