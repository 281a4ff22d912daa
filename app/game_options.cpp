/*
 * Turns the program's arguments into GameOptions in one pass from left to right, then checks the
 * combinations that no single option can judge. Each branch of the loop handles one option and
 * takes its value, if it has one, from the argument after it. The first problem ends the parse
 * through failure(), whose text the caller prints with the usage lines. Nothing here touches files
 * or global state, so a folder or file name is checked only for being empty.
 */
#include "app/game_options.hpp"

#include <optional>

#include "platform/text/parse_int.hpp"

namespace app {

namespace {

// Unparsable text and a number below the minimum give the same empty result, so callers need one
// check and word the message themselves.
std::optional<int> count(std::string_view text, int minimum) {
  const std::optional<std::int32_t> value = plat::tryParseInt32(text);
  if (!value || *value < minimum) return std::nullopt;
  return *value;
}

// "WIDTHxHEIGHT", both at least 1.
bool size(std::string_view text, int& width, int& height) {
  // The first 'x' splits the text: "540x960" gives "540" and "960", while "x960" leaves an empty
  // width text.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const std::optional<int> w = count(text.substr(0, x), 1);
  const std::optional<int> h = count(text.substr(x + 1), 1);
  // Both halves are checked before either output is written, so a failure leaves the caller's
  // width and height as they were.
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

// Starts from a fresh result, so an error carries default options and not the ones read before it.
ParsedCommandLine failure(std::string problem) {
  ParsedCommandLine parsed;
  parsed.outcome = ParsedCommandLine::Outcome::Error;
  parsed.problem = std::move(problem);
  return parsed;
}

}  // namespace

ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments) {
  ParsedCommandLine parsed;
  GameOptions& o = parsed.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    // Taken before value() moves the index and not updated after it, so a branch may call value()
    // or countOf() only once per option.
    const bool hasValue = i + 1 < arguments.size();
    // The option's value, consumed; none when the option is the last argument.
    auto value = [&]() -> std::optional<std::string_view> {
      if (!hasValue) return std::nullopt;
      // Moving the loop's own index keeps the value from being read as an option next. The text is
      // taken whatever it looks like: "--data --json" names a folder "--json" and does not turn
      // JSON on.
      return arguments[++i];
    };
    // A missing value, a bad number and one below the minimum all come back empty.
    auto countOf = [&](int minimum) -> std::optional<int> {
      const std::optional<std::string_view> text = value();
      return text ? count(*text, minimum) : std::nullopt;
    };
    // Help ends the parse at once: arguments after it are not looked at, and the combination
    // checks below are skipped. An error in an earlier argument still comes first.
    if (arg == "--help" || arg == "-h") {
      parsed.outcome = ParsedCommandLine::Outcome::Help;
      return parsed;
    } else if (arg == "--headless") {
      o.run.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--random-play") {
      o.randomPlay = true;
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--journal") {
      o.journal = true;
    } else if (arg == "--levels") {
      const std::optional<int> n = countOf(1);
      if (!n) return failure("--levels needs a count of at least 1");
      // An option given twice overwrites its earlier value, so "--levels 3 --levels 5" stops after
      // 5.
      o.levels = *n;
    } else if (arg == "--seed") {
      const std::optional<std::string_view> text = value();
      // No minimum applies here, unlike the counts. The seed stays optional in the options, so
      // that start-up can tell a given seed from the default one.
      const std::optional<std::int32_t> seed = text ? plat::tryParseInt32(*text) : std::nullopt;
      if (!seed) return failure("--seed needs a 32-bit integer");
      o.seed = *seed;
    } else if (arg == "--data") {
      const std::optional<std::string_view> folder = value();
      if (!folder || folder->empty()) return failure("--data needs a folder");
      o.dataFolder = std::filesystem::path(*folder);
    } else if (arg == "--size") {
      const std::optional<std::string_view> text = value();
      if (!text || !size(*text, o.run.width, o.run.height)) return failure("--size needs WIDTHxHEIGHT");
    } else if (arg == "--screenshot") {
      const std::optional<std::string_view> file = value();
      if (!file || file->empty()) return failure("--screenshot needs a file");
      o.run.screenshotFile = std::filesystem::path(*file);
    } else if (arg == "--screenshot-frame") {
      const std::optional<int> n = countOf(1);
      if (!n) return failure("--screenshot-frame needs a frame number of at least 1");
      o.run.screenshotFrame = *n;
    } else if (arg == "--screenshot-every") {
      const std::optional<int> n = countOf(1);
      if (!n) return failure("--screenshot-every needs a count of at least 1");
      o.run.screenshotEvery = *n;
    } else if (arg == "--screenshot-dir") {
      const std::optional<std::string_view> folder = value();
      if (!folder || folder->empty()) return failure("--screenshot-dir needs a folder");
      o.run.screenshotFolder = std::filesystem::path(*folder);
    } else if (arg == "--level-pictures") {
      const std::optional<std::string_view> folder = value();
      if (!folder || folder->empty()) return failure("--level-pictures needs a folder");
      o.levelPictures = std::filesystem::path(*folder);
      o.run.picturesOnRequest = true;
    } else {
      return failure("unknown option " + std::string(arg));
    }
  }
  // Combinations are checked after the loop, so the order of the options does not matter:
  // "--headless --autoplay" and "--autoplay --headless" both pass.
  if (o.run.headless && !o.autoplay) return failure("--headless needs --autoplay: no one could play");
  // The default 0 can stand for "not given" because the loop rejects "--levels 0". --seed and
  // --journal are absent from this check, as both also act when a person plays.
  if (!o.autoplay && (o.levels > 0 || o.json || o.randomPlay || !o.levelPictures.empty()))
    return failure("--levels, --random-play, --json and --level-pictures need --autoplay");
  // The bot plays by game time, so its run in a window is the headless one.
  o.run.virtualFrames = o.autoplay;
  return parsed;
}

// The last line ends with a newline too, so helpText() can append its list directly.
std::string usageText() {
  return "usage: demolisher [--headless] [--autoplay] [--levels N] [--seed S] [--data DIR]\n"
         "                  [--random-play] [--json] [--journal] [--size WxH] [--level-pictures DIR]\n"
         "                  [--screenshot FILE [--screenshot-frame N]]\n"
         "                  [--screenshot-every N [--screenshot-dir DIR]] [--help]\n";
}

// The defaults in this text are typed by hand: the seed's 20 must be kept equal to
// GameOptions::DefaultSeed.
std::string helpText() {
  return usageText() +
         "  --headless          no window: virtual 1/60 s frames as fast as the machine runs\n"
         "  --autoplay          a bot plays, and each level end is printed\n"
         "  --levels N          stop after N level ends\n"
         "  --random-play       the bot taps anywhere on the building and presses any button on offer\n"
         "  --seed S            the bot's seed (default 20), and the shared generator's when given\n"
         "  --data DIR          the data folder (default $XDG_DATA_HOME or ~/.local/share, plus demolisher)\n"
         "  --json              print one JSON object per line\n"
         "  --journal           write what the advertising and analytics stand-ins receive to\n"
         "                      events.jsonl in the data folder\n"
         "  --size WxH          the window's size, or the headless screen (default 540x960)\n"
         "  --level-pictures DIR  save the frame of each level's end as DIR/level-N-win.png\n"
         "                      or DIR/level-N-loss.png\n"
         "  --screenshot FILE   save frame --screenshot-frame (default 1) as a PNG picture\n"
         "  --screenshot-every N  save every N-th frame into --screenshot-dir (default screenshots)\n";
}

}  // namespace app
