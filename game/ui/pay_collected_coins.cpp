/*
 * Moves the level's coins into the player's currency and saves the result.
 */
#include "game/ui/pay_collected_coins.hpp"

#include "shell/player/player_data.hpp"

namespace TheGame::Scripts::UI {

void PayCollectedCoins(LevelState& levelState) {
  PlayerData::SetCurrency(PlayerData::Currency() + levelState.nCollectedCurrency);
  // Zeroed so that a repeated call adds nothing: 100 plus 7 gives 107, then stays 107.
  levelState.nCollectedCurrency = 0;
  PlayerData::Save();
}

}  // namespace TheGame::Scripts::UI
