// The game: the start-up scene and the level flow, in a window or headless,
// played by a person or by the autoplay bot. See game_options.hpp for the
// command line.

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "app/autoplay/autoplay_session.hpp"
#include "app/game_options.hpp"
#include "app/game_startup.hpp"
#include "app/process_resets.hpp"
#include "base/process_state.hpp"
#include "platform/app/app_runner.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::ParsedCommandLine parsed = app::parseCommandLine(arguments);
  if (parsed.outcome == app::ParsedCommandLine::Outcome::Help) {
    std::fputs(app::helpText().c_str(), stdout);
    return 0;
  }
  if (parsed.outcome == app::ParsedCommandLine::Outcome::Error) {
    std::fprintf(stderr, "demolisher: %s\n%s", parsed.problem.c_str(), app::usageText().c_str());
    return 2;
  }
  const app::GameOptions& options = parsed.options;
  if (!app::prepareGame(options, NUV_ASSET_FOLDER)) return 1;
  std::optional<app::AutoplaySession> autoplay;
  if (options.autoplay) autoplay.emplace(options, stdout);
  int code = plat::AppRunner::run(options.run);
  if (autoplay) code = autoplay->finish(code);
  autoplay.reset();
  // The last scene goes while every library's state is still there: its
  // objects' teardown calls into that state, which static destruction would
  // already have freed.
  app::registerProcessResets();
  base::ProcessState::resetAll();
  return code;
}
