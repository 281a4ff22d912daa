#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Works out the destruction percentage and eases the in-game bar toward it.
class DestructionPercentageCalculatorSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
