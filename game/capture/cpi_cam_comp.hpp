#pragma once

#include "ecs/i_component.hpp"

namespace TheGame::Scripts::cpiScripts {

/// The capture-mode camera's move, on the camera entity.
struct CpiCamComp : Nuvak::Ecs::IComponent {
  float speed = 0.0f;
  float remainingDistance = 0.0f;
  bool canMove = false;
};

}  // namespace TheGame::Scripts::cpiScripts
