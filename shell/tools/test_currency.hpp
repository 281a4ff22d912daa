#pragma once
// Coins granted by the developer tools.

#include <cstdint>

namespace TheGame::Scripts {

/// Adds to the player's currency in memory (not saved), stopping at the
/// largest int32 rather than wrapping to a negative balance.
void GrantTestCurrency(std::int32_t amount);

}  // namespace TheGame::Scripts
