#pragma once
// How a shatter component cuts its mesh.

#include <array>
#include <span>
#include <string_view>

namespace plat {

enum class FragType {
  Voronoi,  // cells around sites drawn from the seed
  Bricks,   // a grid after the brick settings
};

inline std::span<const std::string_view> fieldEnumNames(FragType) {
  static constexpr std::array<std::string_view, 2> names = {"Voronoi", "Bricks"};
  return names;
}

}  // namespace plat
