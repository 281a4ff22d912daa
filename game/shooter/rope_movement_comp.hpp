#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/core/ref.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace TheGame::Scripts {

/// A hook in flight.
struct RopeMovementComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity shooter;
  /// World positions.
  plat::Vector3 startPos;
  plat::Vector3 endPos;
  plat::Vector3 hitNormal;
  NuvakLib::Utils::Timer reachTimer;
  /// The hit of the tap.
  plat::RaycastHit hit;
  /// The hook's anchoring effect.
  plat::Ref<plat::ParticleSystem> vfx;
};

}  // namespace TheGame::Scripts
