#pragma once
// The autoplay of one run: after every frame the recorder looks at what the
// play produced and the bot at the screen. Each level left is printed at once;
// the run quits after the asked number of level ends, or when a level is
// stuck. finish() prints the summary.

#include <cstdio>
#include <memory>

#include "app/autoplay/autoplay_bot.hpp"
#include "app/autoplay/level_recorder.hpp"
#include "app/game_options.hpp"
#include "platform/core/player.hpp"

namespace app {

class AutoplaySession {
 public:
  /// Lines go to `out`. Starts watching at once (after the next frame).
  AutoplaySession(const GameOptions& options, std::FILE* out,
                  double timeLimitSeconds = LevelRecorder::DefaultTimeLimit);
  ~AutoplaySession();
  AutoplaySession(const AutoplaySession&) = delete;
  AutoplaySession& operator=(const AutoplaySession&) = delete;

  /// Prints the summary. The exit code: the runner's when it failed, 1 when a
  /// level was stuck, else 0.
  int finish(int runnerExitCode);

  const LevelRecorder& recorder() const { return recorder_; }
  const AutoplayBot& bot() const { return bot_; }

 private:
  void afterFrame();
  void print(const std::string& line);

  GameOptions options_;
  std::FILE* out_;
  LevelRecorder recorder_;
  AutoplayBot bot_;
  plat::Player::HookId hook_;
};

}  // namespace app
