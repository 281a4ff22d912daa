#pragma once
// What the autoplay prints: one line per level left, a line for a stuck level,
// and the summary; as text for a person, or as one JSON object per line:
//   {"level": 3, "result": "win", "percentage": 87, "coins": 14, "frames": 1234,
//    "simulated_s": 20.6, "wall_s": 0.41}
//   {"stuck": {"level": 4, "seed": 20, "simulated_s": 300.02}}
//   {"summary": {"levels": 3, "wins": 2, "losses": 1, "simulated_s": 61.8,
//    "wall_s": 1.2, "speed": 51.5, "hash": "9f2c..."}}
// The hash covers what the play produced, never wall times: each level's
// result, percentage, coins and frames, and the progress saved on disk.

#include <cstdint>
#include <string>
#include <vector>

#include "app/autoplay/level_recorder.hpp"

namespace app {

/// The player's progress as the save file on disk holds it (defaults for what it lacks).
struct SavedProgress {
  int lastUnlockedLevel = 1;
  int currency = 0;
  int hookLevel = 0;
  int radiusLevel = 0;
  int incomeLevel = 0;
};

SavedProgress readSavedProgress();

/// 16 hexadecimal digits.
std::string runHash(const std::vector<LevelResult>& results, const SavedProgress& progress);

struct RunSummary {
  int levels = 0;
  int wins = 0;
  double simulatedSeconds = 0.0;
  double wallSeconds = 0.0;
  std::string hash;
};

std::string levelLine(const LevelResult& result, bool json);
std::string stuckLine(const StuckLevel& stuck, std::int32_t seed, bool json);
std::string summaryLine(const RunSummary& summary, bool json);

}  // namespace app
