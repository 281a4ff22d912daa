#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Walks the shooters back during the destruction.
class ShooterMovementSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
