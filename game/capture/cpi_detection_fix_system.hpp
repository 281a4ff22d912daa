#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Anchors arrived capture-mode hooks to a body.
class CpiDetectionFixSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
