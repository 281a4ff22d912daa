/*
 * Turns journal entries and scene loads into level results, one step per frame. A level first
 * waits for its end entry, which readJournal stores in ended_, and then for a loader that was not
 * running at that end. Only then is the result completed with its coins, added to results_ and
 * returned, and the next level's start marks are set. The time limit is checked last, against the
 * same marks.
 */
#include "app/autoplay/level_recorder.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/find_objects.hpp"
#include "platform/core/time.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/levels/scene_loader_mono.hpp"
#include "shell/player/player_data.hpp"

namespace app {

namespace {

using TheGame::Scripts::CustomSceneManager;
using TheGame::Scripts::PlayerData;

// The instance ids of the scene loaders running now.
std::vector<int> loaderIds() {
  std::vector<int> ids;
  for (const auto* loader : plat::findObjectsOfType<CustomSceneManager::SceneLoaderMono>())
    ids.push_back(loader->instanceId());
  return ids;
}

}  // namespace

LevelRecorder::LevelRecorder(double timeLimitSeconds)
    : timeLimit_(timeLimitSeconds),
      wall_(base::Stopwatch::startNew()),
      startTime_(plat::Time::unscaledTime()),
      levelStartFrame_(plat::Time::frameCount()),
      levelStartTime_(startTime_) {}

double LevelRecorder::simulatedSeconds() const { return plat::Time::unscaledTime() - startTime_; }

double LevelRecorder::wallSeconds() const { return wall_.elapsedSeconds(); }

std::optional<LevelResult> LevelRecorder::afterFrame() {
  // While an ended level waits to be left the journal is not read; newer entries stay there for
  // the next level.
  if (!ended_) readJournal();
  std::optional<LevelResult> left;
  if (ended_) {
    const std::vector<int> loaders = loaderIds();
    // The loader that began the level may still be running at its end, so only an id missing from
    // the list taken then counts as leaving.
    const bool newLoad = std::any_of(loaders.begin(), loaders.end(), [this](int id) {
      return std::find(ended_->loaders.begin(), ended_->loaders.end(), id) == ended_->loaders.end();
    });
    if (newLoad) {
      LevelResult result = ended_->result;
      // With 100 in the currency at the end and 114 now, the level earned 14 coins.
      result.coins = PlayerData::Currency() - ended_->currency;
      results_.push_back(result);
      left = result;
      ended_.reset();
      levelStartFrame_ = plat::Time::frameCount();
      levelStartTime_ = plat::Time::unscaledTime();
      levelStartWall_ = wallSeconds();
    }
  }
  // The start mark moves only on a leave, so this also counts the time between a level's end and
  // its leave: a popup that is not left makes the level stuck too.
  const double playing = plat::Time::unscaledTime() - levelStartTime_;
  if (!left && !stuck_ && playing > timeLimit_)
    stuck_ = StuckLevel{CustomSceneManager::CurrentLevel(), playing};
  return left;
}

void LevelRecorder::readJournal() {
  const std::vector<plat::SdkJournalEntry>& entries = plat::SdkJournal::entries();
  // The step runs once more after an end is found, so that entry is passed and cannot end the next
  // level as well.
  for (; journalRead_ < entries.size() && !ended_; ++journalRead_) {
    const plat::SdkJournalEntry& e = entries[journalRead_];
    if (e.sdk != "publisher" || (e.call != "levelCompleted" && e.call != "levelFailed")) continue;
    LevelResult result;
    result.level = e.data.value("level", 0);
    result.win = e.call == "levelCompleted";
    const plat::Json& parameters = e.data.value("parameters", plat::Json::object());
    // Rounds to the nearest whole percent, halves away from zero: 86.5 becomes 87.
    result.percentage = static_cast<int>(std::lround(parameters.value("percentage", 0.0)));
    result.frames = plat::Time::frameCount() - levelStartFrame_;
    result.simulatedSeconds = plat::Time::unscaledTime() - levelStartTime_;
    result.wallSeconds = wallSeconds() - levelStartWall_;
    ended_ = Ended{result, PlayerData::Currency(), loaderIds()};
  }
}

}  // namespace app
