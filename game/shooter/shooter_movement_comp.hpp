#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts {

/// A shooter's walk back in Destruction; filled at level set-up.
struct ShooterMovementComp : Nuvak::Ecs::IComponent {
  NuvakLib::Utils::Timer moveTimer;
  plat::Vector3 startPos;
  plat::Vector3 endPos;
  Nuvak::Ecs::Entity characterModel;
  Nuvak::Ecs::Entity gunModel;
};

}  // namespace TheGame::Scripts
