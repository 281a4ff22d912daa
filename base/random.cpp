#include "base/random.hpp"

namespace base {

Random::State Random::seeded(std::uint32_t seed) {
  // Spread the seed over the four words (a linear congruential step per word);
  // the all-zero state is never reached because w gets an odd constant.
  State s;
  s.x = seed;
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  if ((s.x | s.y | s.z | s.w) == 0) s.w = 0x9E3779B9u;
  return s;
}

void Random::initState(std::int32_t seed) { state_ = seeded(static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::next() {
  std::uint32_t t = state_.x ^ (state_.x << 11);
  state_.x = state_.y;
  state_.y = state_.z;
  state_.z = state_.w;
  state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
  return state_.w;
}

std::int32_t Random::range(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + next() % span);
}

float Random::value() {
  // 24 random bits over [0, 2^24 - 1] divided by 2^24 - 1 gives both ends.
  return static_cast<float>(next() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace base
