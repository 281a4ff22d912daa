#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// The tap test: marks the active shooter to fire at the tapped point of the building.
class ShooterIdleSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
