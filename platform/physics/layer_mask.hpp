#pragma once
// Layer masks: bit i stands for layer i. Names come from the project settings.

#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {

struct LayerMask {
  int value = 0;

  /// -1 when no layer has the name.
  static int nameToLayer(std::string_view name);
  /// "" when the layer has no name.
  static std::string layerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  static int getMask(std::initializer_list<std::string_view> layerNames);

  constexpr operator int() const { return value; }
};

}  // namespace plat
