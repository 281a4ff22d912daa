#pragma once
// Material presets of demolition fragments: the density that gives a fragment
// its mass (when its mass comes from density) and the solidity that decides
// how hard a falling cluster must be hit to break there (the speed change, in
// metres per second, that a blow must give the fragments it strikes).

#include <array>
#include <span>
#include <string_view>

namespace plat {

enum class MaterialType { Glass, Wood, Brick, Concrete, Metal };

struct MaterialPreset {
  float density;   // kg per cubic metre / 1000
  float solidity;  // m/s
};

constexpr MaterialPreset materialPreset(MaterialType type) {
  switch (type) {
    case MaterialType::Glass:
      return {2.5f, 1.0f};
    case MaterialType::Wood:
      return {0.7f, 4.0f};
    case MaterialType::Brick:
      return {1.9f, 3.0f};
    case MaterialType::Concrete:
      return {2.4f, 5.0f};
    case MaterialType::Metal:
      return {7.8f, 10.0f};
  }
  return {1.0f, 1.0f};
}

inline std::span<const std::string_view> fieldEnumNames(MaterialType) {
  static constexpr std::array<std::string_view, 5> names = {"Glass", "Wood", "Brick", "Concrete", "Metal"};
  return names;
}

}  // namespace plat
