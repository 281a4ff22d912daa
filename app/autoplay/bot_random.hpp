#pragma once
// The bot's own generator, apart from the game's shared one, so that the
// bot's choices never shift the game's draws. The same seed gives the same
// choices on every machine (the mapping of raw draws to ranges is ours, not
// the standard library's, whose distributions differ between implementations).

#include <cstdint>
#include <random>

namespace app {

class BotRandom {
 public:
  explicit BotRandom(std::int32_t seed) : engine_(static_cast<std::uint32_t>(seed)) {}

  /// An integer in [0, n); 0 when n <= 1.
  int below(int n) {
    if (n <= 1) return 0;
    return static_cast<int>(static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n) >> 32);
  }
  /// A float in [low, high).
  float between(float low, float high) {
    return low + (high - low) * static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }
  bool chance(float probability) { return between(0.0f, 1.0f) < probability; }

 private:
  std::mt19937 engine_;
};

}  // namespace app
