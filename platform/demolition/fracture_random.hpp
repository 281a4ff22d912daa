#pragma once
// The fracture's own generator (xorshift128 over a splitmix seed). Cutting draws
// from it instead of the shared generator, so one seed always gives the same
// fragments whatever else the game has drawn.

#include <cstdint>

namespace plat {

class FractureRandom {
 public:
  explicit FractureRandom(std::int32_t seed);

  std::uint32_t next();
  /// A double in [0, 1).
  double value();

 private:
  std::uint32_t x_, y_, z_, w_;
};

}  // namespace plat
