#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Ends a capture-mode level on key 3.
class CpiLevelEnd : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
