#pragma once

#include <vector>

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/collider.hpp"

namespace TheGame::Scripts {

/// An anchored hook.
struct ThrewRopeComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity controller;
  Nuvak::Ecs::Entity shooter;
  /// Rope length beyond which the hook is pulled.
  float pullDistance = 0.0f;
  /// The fragments the hook caught.
  std::vector<plat::Ref<plat::Collider>> pullingShards;
  /// Used by the capture-mode pull only.
  bool pullHarsh = false;
};

}  // namespace TheGame::Scripts
