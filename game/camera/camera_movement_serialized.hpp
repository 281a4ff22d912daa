#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/camera/camera_movement_comp.hpp"

namespace TheGame::Scripts {

/// Authors a camera move; the level's moves are added at run time by CameraInitializeSystem.
class CameraMovementSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CameraMovementComp> {
 public:
  CameraMovementSerialized() = default;
  CameraMovementSerialized(const CameraMovementSerialized&) = default;
};

}  // namespace TheGame::Scripts
