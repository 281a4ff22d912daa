#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Detects the capture-mode hooks' arrival.
class CpiRopeDetectionSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
