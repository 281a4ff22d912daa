#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Moves the capture-mode camera along the spline on key 2.
class CpiCameraMovementSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
