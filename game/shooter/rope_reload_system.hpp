#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Shrinks the next hook where it lies and grows it back on the gun.
class RopeReloadSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
