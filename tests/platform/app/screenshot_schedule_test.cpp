#include "platform/app/screenshot_schedule.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plat {
namespace {

TEST(ScreenshotSchedule, NamesTheSinglePictureAndTheSeriesOnTheirFrames) {
  AppOptions single;
  single.screenshotFile = "out/shot.png";
  single.screenshotFrame = 30;
  AppOptions series;
  series.screenshotEvery = 25;
  series.screenshotFolder = "pics";
  AppOptions both = series;
  both.screenshotFile = "last.png";
  both.screenshotFrame = 50;

  using Files = std::vector<std::filesystem::path>;
  struct Case {
    const char* name;
    const AppOptions& options;
    int frame;
    Files expected;
  };
  const Case cases[] = {
      {"no pictures asked for", AppOptions{}, 1, {}},
      {"the single picture's frame", single, 30, {"out/shot.png"}},
      {"another frame", single, 31, {}},
      {"every 25th frame", series, 25, {"pics/frame_000025.png"}},
      {"between them", series, 26, {}},
      {"both on one frame", both, 50, {"last.png", "pics/frame_000050.png"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenshotSchedule(c.options).filesFor(c.frame), c.expected) << c.name;
}

}  // namespace
}  // namespace plat
