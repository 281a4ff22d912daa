#pragma once
// The shared seeded random generator (xorshift128). One process-wide state, as
// the game relies on: seeding it once makes every later draw repeatable.

#include <cstdint>

namespace base {

class Random {
 public:
  /// Seeds the shared state.
  static void initState(std::int32_t seed);

  /// An integer in [min, max); min when max <= min.
  static std::int32_t range(std::int32_t min, std::int32_t max);
  /// A float in [min, max] (the order of the bounds does not matter).
  static float range(float min, float max);
  /// A float in [0, 1].
  static float value();

  /// The next raw 32-bit draw.
  static std::uint32_t next();

  /// Back to the state of the start of the run.
  static void resetForTests() { state_ = seeded(kStartSeed); }

 private:
  struct State {
    std::uint32_t x, y, z, w;
  };
  static constexpr std::uint32_t kStartSeed = 0x2545F491u;
  static State seeded(std::uint32_t seed);
  static inline State state_ = seeded(kStartSeed);
};

}  // namespace base
