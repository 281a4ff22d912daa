#pragma once

#include "ecs/world.hpp"
#include "game/camera/camera_movement_comp.hpp"
#include "game/level/level_settings.hpp"

namespace TheGame::Scripts {

/// Whether the level's camera is on a move along the spline (its entity carries
/// CameraMovementComp). A scene whose main camera has no entity has no move.
inline bool CameraMoving(const LevelSettings& settings) {
  return settings.camEntity && settings.camEntity->entity.HasComponent<CameraMovementComp>();
}

}  // namespace TheGame::Scripts
