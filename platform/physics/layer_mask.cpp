/*
 * Turns layer names into numbers and bit masks, taking the names from the project settings.
 */
#include "platform/physics/layer_mask.hpp"

#include "platform/core/project_settings.hpp"

namespace plat {

int LayerMask::nameToLayer(std::string_view name) { return ProjectSettings::nameToLayer(name); }

std::string LayerMask::layerToName(int layer) { return ProjectSettings::layerToName(layer); }

int LayerMask::getMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    const int layer = nameToLayer(name);
    // Skips -1, since a negative shift is undefined. Layers 2 and 5 give 4 | 32 = 36.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace plat
