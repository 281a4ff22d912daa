/*
 * Plays the game once inside the calling process and turns its printed report into JSON values.
 * runAutoplay resets the shared process state, parses a command line, prepares the game and lets a
 * session write to a temporary file, which readLines then parses line by line. levels() and
 * summary() only filter those stored lines.
 */
#include "tests/e2e/autoplay_run.hpp"

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "app/autoplay/autoplay_session.hpp"
#include "app/game_options.hpp"
#include "app/game_startup.hpp"
#include "app/process_resets.hpp"
#include "base/process_state.hpp"
#include "platform/app/app_runner.hpp"

namespace app::test {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::vector<plat::Json> readLines(std::FILE* file) {
  std::vector<plat::Json> lines;
  std::rewind(file);
  std::string line;
  // The character stays an int so that EOF differs from every byte value.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    lines.push_back(plat::parseJson(line).value);
    line.clear();
  }
  // Text after the last newline is not returned.
  return lines;
}

}  // namespace

std::vector<plat::Json> AutoplayRun::levels() const {
  std::vector<plat::Json> out;
  for (const plat::Json& line : lines)
    if (line.is_object() && line.contains("level")) out.push_back(line);
  return out;
}

plat::Json AutoplayRun::summary() const {
  for (const plat::Json& line : lines)
    if (line.is_object() && line.contains("summary")) return line["summary"];
  return nullptr;
}

AutoplayRun runAutoplay(const std::filesystem::path& dataFolder, const std::vector<std::string>& options,
                        const std::filesystem::path& assetFolder) {
  registerProcessResets();
  // Needed at the start too, since the early returns below skip the reset at the end.
  base::ProcessState::resetAll();
  std::vector<std::string> words{"--headless", "--autoplay", "--json", "--data", dataFolder.string()};
  words.insert(words.end(), options.begin(), options.end());
  // The views point into `words`, which must stay unchanged while they are used.
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  const ParsedCommandLine parsed = parseCommandLine(arguments);
  AutoplayRun run;
  // The exit code stays -1 here, unlike the 1 of a failed preparation.
  if (parsed.outcome != ParsedCommandLine::Outcome::Run) return run;
  if (!prepareGame(parsed.options, assetFolder)) {
    run.exitCode = 1;
    return run;
  }
  const std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
  {
    // The inner scope destroys the session before its file is read and the state is reset.
    AutoplaySession session(parsed.options, out.get());
    run.exitCode = session.finish(plat::AppRunner::run(parsed.options.run));
  }
  run.lines = readLines(out.get());
  base::ProcessState::resetAll();
  return run;
}

}  // namespace app::test
