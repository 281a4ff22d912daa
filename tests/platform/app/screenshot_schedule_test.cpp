/*
 * Checks which picture files a schedule names for a frame number, and how pictures asked for
 * during play join them. filesFor works from the run's options, while takeFilesFor also empties
 * the queue that ScreenshotRequests::capture fills. That queue is static and lies outside the
 * const schedule, so a request left untaken would reach a later test.
 */
#include "platform/app/screenshot_schedule.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/screenshot_requests.hpp"

namespace plat {
namespace {

TEST(ScreenshotSchedule, NamesTheSinglePictureAndTheSeriesOnTheirFrames) {
  AppOptions single;
  single.screenshotFile = "out/shot.png";
  single.screenshotFrame = 30;
  AppOptions series;
  series.screenshotEvery = 25;
  series.screenshotFolder = "pics";
  // Frame 50 is a multiple of 25, so both rules name a file for it, the single picture first.
  AppOptions both = series;
  both.screenshotFile = "last.png";
  both.screenshotFrame = 50;

  using Files = std::vector<std::filesystem::path>;
  struct Case {
    const char* name;
    // A reference is enough: the AppOptions{} temporary in the first row lives as long as the
    // array.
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

TEST(ScreenshotSchedule, ThePicturesTheGameAskedForFollowTheScheduledOnesOnce) {
  AppOptions series;
  series.screenshotEvery = 2;
  series.screenshotFolder = "pics";
  const ScreenshotSchedule schedule(series);
  ScreenshotRequests::capture("level-1-win.png");
  ScreenshotRequests::capture("level-2-loss.png");
  using Files = std::vector<std::filesystem::path>;
  EXPECT_EQ(schedule.takeFilesFor(2),
            (Files{"pics/frame_000002.png", "level-1-win.png", "level-2-loss.png"}));
  EXPECT_EQ(schedule.takeFilesFor(3), Files{}) << "a picture asked for is saved once";
  ScreenshotRequests::capture("later.png");
  ScreenshotRequests::resetForTests();
  EXPECT_EQ(schedule.takeFilesFor(3), Files{});
}

}  // namespace
}  // namespace plat
