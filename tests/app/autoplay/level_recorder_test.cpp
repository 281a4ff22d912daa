/*
 * Checks how the recorder turns analytics reports and scene loads into level results. A report
 * ends the level, but afterFrame hands out its result only when a later load begins, so that coins
 * paid in between are included. Frames spent between the report and that load belong to no level.
 */
#include "app/autoplay/level_recorder.hpp"

#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "shell/analytics/analytics_service.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/levels/scene_loader_mono.hpp"
#include "shell/player/player_data.hpp"
#include "tests/app/app_test.hpp"

namespace app::test {
namespace {

using TheGame::Scripts::CustomSceneManager;
using TheGame::Scripts::PlayerData;
using TheGame::Scripts::Services::Analytics::AnalyticsService;

class LevelRecorderTest : public AppTest {
 protected:
  // The next scene load begins, as a popup button starts it.
  static void beginSceneLoad() {
    plat::GameObject::create("SceneLoader").addComponent<CustomSceneManager::SceneLoaderMono>().sceneName =
        "Nowhere";
  }
  // Runs n frames with the recorder looking after each and returns the last result it handed out,
  // or nothing.
  static std::optional<LevelResult> look(LevelRecorder& recorder, int n = 1) {
    std::optional<LevelResult> left;
    for (int i = 0; i < n; ++i) {
      frames(1);
      if (auto r = recorder.afterFrame()) left = r;
    }
    return left;
  }
};

TEST_F(LevelRecorderTest, ALevelEndsAtItsReportAndIsCountedWhenTheNextLoadBegins) {
  LevelRecorder recorder;
  PlayerData::SetCurrency(50);
  look(recorder, 30);
  AnalyticsService::SendLevelComplete(3, 86.6f);
  EXPECT_FALSE(look(recorder, 20)) << "the popup is still open";
  PlayerData::SetCurrency(64);  // the popup's button pays the coins in
  beginSceneLoad();
  const std::optional<LevelResult> left = look(recorder);
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(left->level, 3);
  EXPECT_TRUE(left->win);
  // The reported 86.6 is rounded, not cut.
  EXPECT_EQ(left->percentage, 87);
  // 64 - 50: the balance is read at the leave and not at the report.
  EXPECT_EQ(left->coins, 14);
  // 30 frames before the report and the one in which it is noticed; the 20 frames of the open
  // popup are left out.
  EXPECT_EQ(left->frames, 31) << "from the start to the end";
  EXPECT_NEAR(left->simulatedSeconds, 31 / 60.0, 1e-4);
  EXPECT_EQ(recorder.results().size(), 1u);

  // The next level runs from the leave on; a failed one counts as a loss.
  look(recorder, 9);
  AnalyticsService::SendLevelFailed(4, 12.0f);
  look(recorder, 5);
  beginSceneLoad();
  const std::optional<LevelResult> second = look(recorder);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->level, 4);
  EXPECT_FALSE(second->win);
  EXPECT_EQ(second->coins, 0);
  // 9 frames and the one that notices the report; the 5 after it do not count.
  EXPECT_EQ(second->frames, 10);
}

TEST_F(LevelRecorderTest, ALoadStillRunningAtTheLevelEndIsNoLeave) {
  LevelRecorder recorder;
  // This load begins before the report, so it must not be taken for leaving the level; only the
  // second one is.
  beginSceneLoad();
  look(recorder);
  AnalyticsService::SendLevelComplete(1, 90.0f);
  EXPECT_FALSE(look(recorder, 3));
  beginSceneLoad();
  EXPECT_TRUE(look(recorder, 3));
}

TEST_F(LevelRecorderTest, ALevelNotLeftWithinTheTimeLimitIsStuck) {
  CustomSceneManager::currentLevel = 4;
  LevelRecorder recorder(1.0);
  // 55 frames are 0.917 s, just under the limit of 1 s; the 8 further ones make 63 frames, or 1.05
  // s.
  look(recorder, 55);
  EXPECT_FALSE(recorder.stuck().has_value());
  AnalyticsService::SendLevelComplete(4, 90.0f);  // an end without a leave does not stop the clock
  look(recorder, 8);
  ASSERT_TRUE(recorder.stuck().has_value());
  EXPECT_EQ(recorder.stuck()->level, 4);
  EXPECT_GT(recorder.stuck()->simulatedSeconds, 1.0);
}

}  // namespace
}  // namespace app::test
