#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace TheGame::Scripts {

/// Scratch buffers for physics queries that the systems share; injected by type.
struct Temp {
  std::vector<plat::Ref<plat::Collider>> colliderBuffer;
  std::vector<plat::RaycastHit> raycastHitBuffer;

  Temp(int colliderBufferSize, int raycastBufferSize)
      : colliderBuffer(static_cast<std::size_t>(colliderBufferSize)),
        raycastHitBuffer(static_cast<std::size_t>(raycastBufferSize)) {}
};

}  // namespace TheGame::Scripts
