/*
 * Feeds argument lists to parseCommandLine and checks the outcome, the settings and the problem
 * text that come back. The tests first pin the defaults of an empty command line, then one line
 * that sets the options together, then help, and last a table of lines that must be refused. Run
 * results are judged by their options, Error results by the text in problem. No state is shared
 * between tests, so their order does not matter.
 */
#include "app/game_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Outcome = ParsedCommandLine::Outcome;

// Taking a vector by value lets a test write its arguments as a braced list. The vector lives
// until the call returns, and the string literals behind the views outlive the parsed result.
ParsedCommandLine parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

TEST(GameOptionsTest, WithoutOptionsAPersonPlaysInAPortraitWindow) {
  const ParsedCommandLine parsed = parse({});
  ASSERT_EQ(parsed.outcome, Outcome::Run);
  const GameOptions& o = parsed.options;
  EXPECT_FALSE(o.run.headless);
  EXPECT_FALSE(o.autoplay);
  EXPECT_EQ(o.run.width, 540);
  EXPECT_EQ(o.run.height, 960);
  EXPECT_EQ(o.run.frames, 0) << "the run lasts until the player quits";
  EXPECT_FALSE(o.seed.has_value());
  // With no seed given, botSeed() falls back to 20 while seed itself stays empty, so an unset seed
  // can still be told from a given one.
  EXPECT_EQ(o.botSeed(), 20);
  EXPECT_TRUE(o.dataFolder.empty());
  EXPECT_FALSE(o.run.wantsPictures());
  EXPECT_FALSE(o.run.virtualFrames) << "a person plays in real time";
}

TEST(GameOptionsTest, EveryOptionReachesItsSetting) {
  // The value -7 begins with a dash and must still be taken as the value of --seed, not as another
  // option. The size 90x160 splits into width 90 and height 160.
  const ParsedCommandLine parsed = parse({"--headless", "--autoplay",
                                          "--levels",   "3",
                                          "--seed",     "-7",
                                          "--data",     "/tmp/d",
                                          "--json",     "--random-play",
                                          "--journal",  "--size",
                                          "90x160",     "--screenshot",
                                          "a.png",      "--screenshot-frame",
                                          "5",          "--screenshot-every",
                                          "10",         "--screenshot-dir",
                                          "shots",      "--level-pictures",
                                          "pics"});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.problem;
  const GameOptions& o = parsed.options;
  EXPECT_TRUE(o.run.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.levels, 3);
  EXPECT_EQ(o.seed, -7);
  EXPECT_EQ(o.botSeed(), -7);
  EXPECT_EQ(o.dataFolder, "/tmp/d");
  EXPECT_TRUE(o.json);
  EXPECT_TRUE(o.randomPlay);
  EXPECT_TRUE(o.journal);
  EXPECT_EQ(o.run.width, 90);
  EXPECT_EQ(o.run.height, 160);
  EXPECT_EQ(o.run.screenshotFile, "a.png");
  EXPECT_EQ(o.run.screenshotFrame, 5);
  EXPECT_EQ(o.run.screenshotEvery, 10);
  EXPECT_EQ(o.run.screenshotFolder, "shots");
  EXPECT_EQ(o.levelPictures, "pics");
  EXPECT_TRUE(o.run.picturesOnRequest) << "a headless run draws the level ends offscreen";
  EXPECT_TRUE(o.run.virtualFrames) << "the bot plays by game time, also in a window";
}

TEST(GameOptionsTest, HelpWinsOverWhatFollows) {
  // An unknown option such as --bogus is an error by itself, so getting Help here shows that
  // parsing stops at --help.
  EXPECT_EQ(parse({"--autoplay", "--help", "--bogus"}).outcome, Outcome::Help);
  EXPECT_EQ(parse({"-h"}).outcome, Outcome::Help);
}

TEST(GameOptionsTest, BadCommandLinesAreRefusedNamingTheProblem) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string problem;
  };
  // Each problem is a fragment that the message must contain, not the full text. The cases cover
  // missing values, empty ones, numbers out of range or with trailing characters, and options
  // given without --autoplay. For example 2147483648 is one more than the largest 32-bit signed
  // integer, and 2x starts with a valid number but does not end with it.
  const Case cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"--autoplay", "--levels"}, "--levels"},
      {{"--autoplay", "--levels", "0"}, "--levels"},
      {{"--autoplay", "--levels", "2x"}, "--levels"},
      {{"--seed", "2147483648"}, "--seed"},
      {{"--seed", "twenty"}, "--seed"},
      {{"--data"}, "--data"},
      {{"--data", ""}, "--data"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--size", "540x-1"}, "--size"},
      {{"--size", "540x960x2"}, "--size"},
      {{"--screenshot"}, "--screenshot"},
      {{"--screenshot-frame", "0"}, "--screenshot-frame"},
      {{"--screenshot-every", "-1"}, "--screenshot-every"},
      {{"--screenshot-dir"}, "--screenshot-dir"},
      {{"--headless"}, "--headless needs --autoplay"},
      {{"--levels", "3"}, "need --autoplay"},
      {{"--json"}, "need --autoplay"},
      {{"--random-play"}, "need --autoplay"},
      {{"--level-pictures", "pics"}, "need --autoplay"},
      {{"--autoplay", "--level-pictures"}, "--level-pictures"},
      {{"--autoplay", "--level-pictures", ""}, "--level-pictures"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = parse(c.arguments);
    // Every row has at least one argument, so front() is valid and labels the failing case.
    EXPECT_EQ(parsed.outcome, Outcome::Error) << c.arguments.front();
    EXPECT_NE(parsed.problem.find(c.problem), std::string::npos) << parsed.problem;
  }
}

}  // namespace
}  // namespace app
