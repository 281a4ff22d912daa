/*
 * Raises the coin balance with saturation.
 */
#include "shell/tools/test_currency.hpp"

#include <algorithm>
#include <limits>

#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

void GrantTestCurrency(std::int32_t amount) {
  // Summed in 64 bits: 2147483647 + 1 gives 2147483648 here, which the clamp brings back to
  // 2147483647.
  const std::int64_t sum = std::int64_t{PlayerData::Currency()} + amount;
  PlayerData::SetCurrency(static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

}  // namespace TheGame::Scripts
