#pragma once
// The command line of the game:
//   demolisher [--headless] [--autoplay] [--levels N] [--seed S] [--data DIR]
//              [--random-play] [--json] [--journal] [--size WxH]
//              [--screenshot FILE [--screenshot-frame N]]
//              [--screenshot-every N [--screenshot-dir DIR]] [--help]
// Without --headless the game opens a window; --headless runs virtual 1/60 s
// frames as fast as the machine allows and needs --autoplay (no one could play).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/app/app_options.hpp"

namespace app {

struct GameOptions {
  /// The seed of the bot, and of the shared generator as the game seeds it for its replay order.
  static constexpr std::int32_t DefaultSeed = 20;

  /// Window or headless, screen size, pictures.
  plat::AppOptions run;
  bool autoplay = false;
  /// The bot taps anywhere on the building and presses any button on offer (the soak's play).
  bool randomPlay = false;
  /// Stop after this many level ends (0: no limit).
  int levels = 0;
  /// Seeds the shared generator at start-up when given; always the bot's seed.
  std::optional<std::int32_t> seed;
  /// The persistent data folder; empty: the user's data home plus the project's name.
  std::filesystem::path dataFolder;
  /// The autoplay's lines as JSON objects.
  bool json = false;
  /// The SDK stand-ins' journal written to "events.jsonl" in the data folder.
  bool journal = false;

  std::int32_t botSeed() const { return seed.value_or(DefaultSeed); }
};

struct ParsedCommandLine {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  GameOptions options;
  /// What is wrong, for Error.
  std::string problem;
};

/// Reads the arguments after the program name.
ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments);

/// The usage lines (after an error).
std::string usageText();
/// The usage lines and what each option does (for --help).
std::string helpText();

}  // namespace app
