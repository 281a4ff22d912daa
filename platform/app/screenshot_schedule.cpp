#include "platform/app/screenshot_schedule.hpp"

#include <cstdio>

namespace plat {

std::vector<std::filesystem::path> ScreenshotSchedule::filesFor(int frame) const {
  std::vector<std::filesystem::path> files;
  if (!options_.screenshotFile.empty() && frame == options_.screenshotFrame)
    files.push_back(options_.screenshotFile);
  if (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    files.push_back(options_.screenshotFolder / name);
  }
  return files;
}

}  // namespace plat
