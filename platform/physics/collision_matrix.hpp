#pragma once
// Which pairs of the 32 layers collide with each other. Symmetric; every pair
// collides until told otherwise.

#include <array>
#include <cstdint>

namespace plat {

class CollisionMatrix {
 public:
  static constexpr int layerCount = 32;

  /// False for a layer outside 0 to 31.
  bool collides(int a, int b) const;
  /// Logs an error and changes nothing for a layer outside 0 to 31.
  void setCollides(int a, int b, bool collide);

 private:
  std::array<uint32_t, layerCount> rows_ = makeAll();
  static constexpr std::array<uint32_t, layerCount> makeAll() {
    std::array<uint32_t, layerCount> rows{};
    rows.fill(~0u);
    return rows;
  }
};

}  // namespace plat
