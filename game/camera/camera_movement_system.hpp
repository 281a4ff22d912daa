#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Drives the camera along the spline.
class CameraMovementSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
