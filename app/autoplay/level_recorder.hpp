#pragma once
// Watches a run from outside the play, through the shell's services, to
// report it (the bot never reads it):
// - a level ends when the publisher's analytics stand-in receives its
//   "levelCompleted" or "levelFailed" call, which names the level and its
//   destruction percentage;
// - it is left when the next scene load begins (a new SceneLoader). The popup
//   button that leaves has paid the level's coins into the saved currency by
//   then, so the coins are the currency's growth from the end to the leave.
// A level's frames and times run from the leave of the one before (or the
// start of the run) to its end. A level not left within the time limit of
// simulated seconds is stuck.

#include <optional>
#include <vector>

#include "base/stopwatch.hpp"

namespace app {

struct LevelResult {
  int level = 0;
  bool win = false;
  int percentage = 0;
  int coins = 0;
  int frames = 0;
  double simulatedSeconds = 0.0;
  double wallSeconds = 0.0;
};

struct StuckLevel {
  int level = 0;
  double simulatedSeconds = 0.0;
};

class LevelRecorder {
 public:
  static constexpr double DefaultTimeLimit = 300.0;

  explicit LevelRecorder(double timeLimitSeconds = DefaultTimeLimit);

  /// One look after a frame. Returns the level left in this frame, if any.
  std::optional<LevelResult> afterFrame();

  const std::vector<LevelResult>& results() const { return results_; }
  /// Set (once) when a level runs past the time limit.
  const std::optional<StuckLevel>& stuck() const { return stuck_; }
  /// Simulated and wall seconds since the recorder was made.
  double simulatedSeconds() const;
  double wallSeconds() const;

 private:
  struct Ended {
    LevelResult result;
    int currency;
    // The loads still running at the end (the one that began the level).
    std::vector<int> loaders;
  };

  void readJournal();

  double timeLimit_;
  base::Stopwatch wall_;
  double startTime_;
  std::size_t journalRead_ = 0;
  // Where the level being played began.
  int levelStartFrame_;
  double levelStartTime_;
  double levelStartWall_ = 0.0;
  std::optional<Ended> ended_;
  std::vector<LevelResult> results_;
  std::optional<StuckLevel> stuck_;
};

}  // namespace app
