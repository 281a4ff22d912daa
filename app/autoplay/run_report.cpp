/*
 * Formats results as lines and condenses a run into a hash for comparing runs. The line functions
 * only build strings, and the caller prints them. runHash feeds the level results in order, then
 * the saved progress, into one running Fnv1a, so the order of the add calls is part of the hash.
 */
#include "app/autoplay/run_report.hpp"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "foundation/save/save_file.hpp"
#include "shell/player/player_data.hpp"

namespace app {

namespace {

using TheGame::Scripts::PlayerData;

// Rounds to the given number of decimals, so 20.64 with one decimal gives 20.6. The buffer limits
// the text to 63 characters.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// 64-bit FNV-1a: stable across runs and machines.
class Fnv1a {
 public:
  void add(std::string_view text) {
    for (const char c : text) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3ull;
    }
  }
  // The closing semicolon keeps neighbouring numbers apart: 1 then 23 adds "1;23;", while 12 then
  // 3 adds "12;3;".
  void add(long long value) { add(std::to_string(value) + ";"); }
  std::string hex() const {
    // Room for 16 digits and the terminating zero; the format pads short values with leading
    // zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash_);
    return text;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Simulated seconds per wall second: 61.8 over 1.2 gives 51.5. Without wall time it gives 0, as a
// division by zero would print text that is not valid JSON.
double speedOf(const RunSummary& s) { return s.wallSeconds > 0.0 ? s.simulatedSeconds / s.wallSeconds : 0.0; }

}  // namespace

SavedProgress readSavedProgress() {
  auto file =
      NuvakLib::DataManagement::SaveFile::Load(std::string(PlayerData::fileName), PlayerData::backupNumber);
  SavedProgress p;
  // Each field's own initial value is passed as the fallback, so the defaults are kept in
  // SavedProgress alone.
  p.lastUnlockedLevel = file.GetInt("last_unlocked_level", p.lastUnlockedLevel);
  p.currency = file.GetInt("currency", p.currency);
  p.hookLevel = file.GetInt("Hook_Level", p.hookLevel);
  p.radiusLevel = file.GetInt("Destruction_Radius_Level", p.radiusLevel);
  p.incomeLevel = file.GetInt("Income_Multiplier_Level", p.incomeLevel);
  return p;
}

// Adding, removing or reordering a value here changes the hash of an unchanged run, so it no
// longer matches hashes noted earlier.
std::string runHash(const std::vector<LevelResult>& results, const SavedProgress& progress) {
  Fnv1a hash;
  for (const LevelResult& r : results) {
    hash.add(r.level);
    hash.add(r.win ? "win;" : "loss;");
    hash.add(r.percentage);
    hash.add(r.coins);
    hash.add(r.frames);
  }
  // Marks where the level results, whose number varies, give way to the saved values.
  hash.add("saved;");
  for (const int value : {progress.lastUnlockedLevel, progress.currency, progress.hookLevel,
                          progress.radiusLevel, progress.incomeLevel})
    hash.add(value);
  return hash.hex();
}

std::string levelLine(const LevelResult& r, bool json) {
  const std::string result = r.win ? "win" : "loss";
  // The strings put into the JSON need no escaping: the result is one of two fixed words and the
  // rest are numbers.
  if (json)
    return "{\"level\": " + std::to_string(r.level) + ", \"result\": \"" + result +
           "\", \"percentage\": " + std::to_string(r.percentage) + ", \"coins\": " + std::to_string(r.coins) +
           ", \"frames\": " + std::to_string(r.frames) +
           ", \"simulated_s\": " + fixed(r.simulatedSeconds, 2) + ", \"wall_s\": " + fixed(r.wallSeconds, 3) +
           "}";
  return "level " + std::to_string(r.level) + ": " + result + " at " + std::to_string(r.percentage) + " %, " +
         std::to_string(r.coins) + " coins, " + std::to_string(r.frames) + " frames, " +
         fixed(r.simulatedSeconds, 1) + " s played in " + fixed(r.wallSeconds, 2) + " s";
}

// The seed is part of the line so that the run's choices can be drawn again.
std::string stuckLine(const StuckLevel& s, std::int32_t seed, bool json) {
  if (json)
    return "{\"stuck\": {\"level\": " + std::to_string(s.level) + ", \"seed\": " + std::to_string(seed) +
           ", \"simulated_s\": " + fixed(s.simulatedSeconds, 2) + "}}";
  return "level " + std::to_string(s.level) + " (seed " + std::to_string(seed) + ") is stuck: no end after " +
         fixed(s.simulatedSeconds, 1) + " s of play";
}

std::string summaryLine(const RunSummary& s, bool json) {
  const int losses = s.levels - s.wins;
  if (json)
    return "{\"summary\": {\"levels\": " + std::to_string(s.levels) +
           ", \"wins\": " + std::to_string(s.wins) + ", \"losses\": " + std::to_string(losses) +
           ", \"simulated_s\": " + fixed(s.simulatedSeconds, 2) + ", \"wall_s\": " + fixed(s.wallSeconds, 3) +
           ", \"speed\": " + fixed(speedOf(s), 1) + ", \"hash\": \"" + s.hash + "\"}}";
  // Adding half the divisor rounds to the nearest percent in whole numbers: 2 wins of 3 give (200
  // + 1) / 3 = 67, where plain division gives 66. No levels gives 0.
  const int wonShare = s.levels > 0 ? (100 * s.wins + s.levels / 2) / s.levels : 0;
  return std::to_string(s.levels) + " levels: " + std::to_string(s.wins) + " won, " + std::to_string(losses) +
         " lost (" + std::to_string(wonShare) + " % won); " + fixed(s.simulatedSeconds, 1) + " s played in " +
         fixed(s.wallSeconds, 2) + " s (" + fixed(speedOf(s), 1) + " times real time); hash " + s.hash;
}

}  // namespace app
