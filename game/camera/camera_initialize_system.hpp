#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Starts a camera move to the next stop of the spline.
class CameraInitializeSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
