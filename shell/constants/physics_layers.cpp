/*
 * Fills the index table on the first lookup and again on the first one after ResetForTests.
 */
#include "shell/constants/physics_layers.hpp"

#include "platform/physics/layer_mask.hpp"

int PhysicsLayers::Index(std::size_t field) {
  if (!indices) {
    indices.emplace();
    for (std::size_t i = 0; i < Names.size(); ++i) (*indices)[i] = plat::LayerMask::nameToLayer(Names[i]);
  }
  return (*indices)[field];
}
