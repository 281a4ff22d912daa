/*
 * Checks the on-screen statistics: the level number, the current frame rate and a mean over 60
 * samples. The component stays only on a device that is logged in to the developer console, so the
 * tests log in before adding it. They then feed frames of a known length and read the rates back
 * from the label text.
 */
#include "shell/devwindow/dev_stats_mono.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/core/find_objects.hpp"
#include "platform/core/time.hpp"
#include "shell/devwindow/dev_window.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "tests/shell/shell_gui_test.hpp"

namespace TheGame::Scripts::DevWindow::test {
namespace {

using Scripts::test::ShellGuiTest;

class DevStatsMonoTest : public ShellGuiTest {
 protected:
  struct Rates {
    int now;
    int mean;
  };
  static Rates rates(const DevStatsMono& stats) {
    std::smatch m;
    const std::string text = stats.FpsText();
    // The whole text has to match, so the wording is checked along with the numbers; a mismatch
    // gives -1 for both. text is a named local because the match results point into it.
    if (!std::regex_match(text, m, std::regex(R"(FPS: (\d+), FPS MEAN\(60 samples\): (\d+) )")))
      return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
  }
};

TEST_F(DevStatsMonoTest, ALockedDeviceShowsNoStats) {
  plat::GameObject::create("Stats").addComponent<DevStatsMono>();
  frames(1);
  EXPECT_EQ(plat::findObjectOfType<DevStatsMono>(), nullptr);
}

TEST_F(DevStatsMonoTest, TheMeanRateReadsHighUntilSixtyFramesAreSampled) {
  DevWindow::SetLoggedIn(true);
  CustomSceneManager::currentLevel = 3;
  auto& stats = plat::GameObject::create("Stats").addComponent<DevStatsMono>();
  EXPECT_EQ(stats.LevelText(), "lvl: 3");
  struct Step {
    int frames;  // of 25 ms each
    int now;
    int mean;
  };
  // The sum is divided by 60 from the start, with unfilled samples counting as 0. One frame gives
  // 0.025 / 60, read as 2400; thirty give 0.0125, read as 80; sixty give 0.025, read as 40.
  const Step steps[] = {
      {1, 40, 2400},  // one sample among 59 zeros
      {29, 40, 80},   // half of them
      {30, 40, 40},   // all
      {60, 40, 40},
  };
  for (const Step& s : steps) {
    for (int i = 0; i < s.frames; ++i) frame(0.025f);
    const Rates r = rates(stats);
    EXPECT_NEAR(r.now, s.now, 1);
    EXPECT_NEAR(r.mean, s.mean, s.mean / 100 + 1);
  }
  frame(0.05f);
  // Now 59 samples of 0.025 and one of 0.05 add up to 1.525, a mean of 0.0254 s or 39 frames a
  // second.
  const Rates r = rates(stats);
  EXPECT_NEAR(r.now, 20, 1);
  EXPECT_NEAR(r.mean, 39, 1) << "the oldest sample made way for the newest";
  EXPECT_EQ(logged(base::LogLevel::Error), 0) << "the labels draw";
}

TEST_F(DevStatsMonoTest, AFrameTimeOfZeroReadsZero) {
  DevWindow::SetLoggedIn(true);
  auto& stats = plat::GameObject::create("Stats").addComponent<DevStatsMono>();
  EXPECT_EQ(stats.FpsText(), "FPS: 0, FPS MEAN(60 samples): 0 ");
  // A time scale of 0 makes the frame time 0, which must read as 0 and not be divided by.
  plat::Time::setTimeScale(0.0f);
  frames(3);
  EXPECT_EQ(stats.deltaTime, 0.0f);
  EXPECT_EQ(stats.FpsText(), "FPS: 0, FPS MEAN(60 samples): 0 ");
}

}  // namespace
}  // namespace TheGame::Scripts::DevWindow::test
