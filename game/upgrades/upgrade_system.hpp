#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Buys upgrades, refreshes the cards and drives the level-end panels.
class UpgradeSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
