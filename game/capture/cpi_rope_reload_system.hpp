#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Re-arms a shooter with new hooks on key 4.
class CpiRopeReloadSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
