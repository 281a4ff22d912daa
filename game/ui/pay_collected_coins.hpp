#pragma once

#include "game/level/level_state.hpp"

namespace TheGame::Scripts::UI {

/// Pays the level's collected coins into the saved currency (they are spent
/// then) and saves: what the result screens do before leaving the level.
void PayCollectedCoins(LevelState& levelState);

}  // namespace TheGame::Scripts::UI
