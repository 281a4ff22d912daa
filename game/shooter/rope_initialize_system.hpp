#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Fires the marked shooter's next hook and starts the reload of the one after.
class RopeInitializeSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
