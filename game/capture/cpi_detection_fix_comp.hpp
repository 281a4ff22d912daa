#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace TheGame::Scripts::cpiScripts {

/// An arrived capture-mode hook waiting to be joined to a body.
struct CpiDetectionFixComp : Nuvak::Ecs::IComponent {
  plat::RaycastHit hit;
  plat::Vector3 endPos;
  Nuvak::Ecs::Entity shooter;
};

}  // namespace TheGame::Scripts::cpiScripts
