#pragma once

#include "shell/constants/physics_layers.hpp"

namespace TheGame::Scripts {

/// The layer mask of the building's fragments ("Destructable"); empty, so that
/// queries meet nothing, when the project defines no such layer.
inline int DestructableMask() {
  const int layer = PhysicsLayers::DestructableLayer();
  return layer >= 0 ? 1 << layer : 0;
}

}  // namespace TheGame::Scripts
