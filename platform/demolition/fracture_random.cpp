/*
 * Produces a repeatable random sequence for a seed: a SplitMix64 step spreads the seed over 128
 * bits of state, which an xorshift generator then advances.
 */
#include "platform/demolition/fracture_random.hpp"

namespace plat {

namespace {

std::uint64_t splitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

FractureRandom::FractureRandom(std::int32_t seed) {
  // Going through 32 bits avoids sign extension: seed -1 becomes 4294967295.
  std::uint64_t state = static_cast<std::uint32_t>(seed);
  const std::uint64_t a = splitMix(state), b = splitMix(state);
  x_ = static_cast<std::uint32_t>(a);
  y_ = static_cast<std::uint32_t>(a >> 32);
  z_ = static_cast<std::uint32_t>(b);
  w_ = static_cast<std::uint32_t>(b >> 32) | 1u;  // never the all-zero state
}

std::uint32_t FractureRandom::next() {
  const std::uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

// Dividing by 2^32 gives 0 up to but not including 1.
double FractureRandom::value() { return static_cast<double>(next()) / 4294967296.0; }

}  // namespace plat
