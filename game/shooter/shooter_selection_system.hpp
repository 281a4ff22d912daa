#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Moves the turn to the next shooter once the active one has fired all its hooks.
class ShooterSelectionSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
