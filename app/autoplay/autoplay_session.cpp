/*
 * Joins the recorder and the bot to the player's frame end and turns what the recorder finds into
 * printed lines and a request to quit. The recorder looks first in each frame, and the bot gets
 * its turn only if the run goes on. After the run, finish sums up the recorder's results and sets
 * the exit code.
 */
#include "app/autoplay/autoplay_session.hpp"

#include <algorithm>

#include "app/autoplay/run_report.hpp"
#include "platform/core/application.hpp"

namespace app {

namespace {

BotSettings botSettings(const GameOptions& options) {
  BotSettings settings;
  settings.seed = options.botSeed();
  settings.randomPlay = options.randomPlay;
  return settings;
}

}  // namespace

AutoplaySession::AutoplaySession(const GameOptions& options, std::FILE* out, double timeLimitSeconds)
    : options_(options), out_(out), recorder_(timeLimitSeconds), bot_(botSettings(options)) {
  // The hook captures this object's address, so it must be removed before the object goes; the
  // destructor does that.
  hook_ = plat::Player::addHook(plat::PlayerPhase::FrameEnd, [this] { afterFrame(); });
}

AutoplaySession::~AutoplaySession() { plat::Player::removeHook(hook_); }

void AutoplaySession::afterFrame() {
  // Once a level is stuck, later frames neither print its line again nor let the bot play on.
  if (recorder_.stuck()) return;
  if (const std::optional<LevelResult> left = recorder_.afterFrame()) {
    print(levelLine(*left, options_.json));
    // With levels at 0 or below there is no limit, and the run goes on until something else ends
    // it.
    if (options_.levels > 0 && static_cast<int>(recorder_.results().size()) >= options_.levels) {
      plat::Application::quit();
      return;
    }
  }
  if (const std::optional<StuckLevel>& stuck = recorder_.stuck()) {
    print(stuckLine(*stuck, options_.botSeed(), options_.json));
    plat::Application::quit();
    return;
  }
  bot_.afterFrame();
}

int AutoplaySession::finish(int runnerExitCode) {
  const std::vector<LevelResult>& results = recorder_.results();
  RunSummary summary;
  summary.levels = static_cast<int>(results.size());
  summary.wins = static_cast<int>(
      std::count_if(results.begin(), results.end(), [](const LevelResult& r) { return r.win; }));
  summary.simulatedSeconds = recorder_.simulatedSeconds();
  summary.wallSeconds = recorder_.wallSeconds();
  // The saved progress is read here, from disk, so the hash covers what had been saved by the time
  // finish is called.
  summary.hash = runHash(results, readSavedProgress());
  print(summaryLine(summary, options_.json));
  if (runnerExitCode != 0) return runnerExitCode;
  return recorder_.stuck() ? 1 : 0;
}

void AutoplaySession::print(const std::string& line) {
  std::fputs(line.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

}  // namespace app
