#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Waits for the fragments to rest, then plans the coins and the result.
class LevelEndPermitSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
