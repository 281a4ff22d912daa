/*
 * Generates evenly spaced value and price tables for the three upgrades. The setters share one
 * helper and overwrite the tables held in upgradeSettings.
 */
#include "game/upgrades/upgrade_settings_mono.hpp"

#include <algorithm>
#include <vector>

namespace TheGame::Scripts {

namespace {

// count entries i x increment + first (fewer than 0: none).
template <class T>
std::vector<T> Series(T first, T increment, std::int32_t count) {
  // Negative counts become 0 before the cast, since a negative number turned into size_t would ask
  // for a huge vector.
  std::vector<T> values(static_cast<std::size_t>(std::max(count, 0)));
  // Series(10, 5, 4) gives 10, 15, 20, 25. Multiplying by the index keeps float rounding errors
  // from adding up along the table.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<T>(i) * increment + first;
  return values;
}

}  // namespace

void UpgradeSettingsMono::SetHookUpgrade(std::int32_t firstValue, std::int32_t valueincrement,
                                         std::int32_t firstCost, std::int32_t costIncrement,
                                         std::int32_t maxLevel) {
  upgradeSettings.hookValues = Series(firstValue, valueincrement, maxLevel);
  // The last level has nothing left to buy, so 5 values go with 4 prices. Raising maxLevel to at
  // least 1 before subtracting gives 0 prices for 0 or less and cannot overflow.
  upgradeSettings.hookCosts = Series(firstCost, costIncrement, std::max(maxLevel, 1) - 1);
}

void UpgradeSettingsMono::SetIncomeUpgrade(float firstValue, float valueincrement, std::int32_t firstCost,
                                           std::int32_t costIncrement, std::int32_t maxLevel) {
  upgradeSettings.incomeValues = Series(firstValue, valueincrement, maxLevel);
  upgradeSettings.incomeCosts = Series(firstCost, costIncrement, std::max(maxLevel, 1) - 1);
}

void UpgradeSettingsMono::SetRadiusUpgrade(float firstValue, float valueincrement, std::int32_t firstCost,
                                           std::int32_t costIncrement, std::int32_t maxLevel) {
  upgradeSettings.radiusValues = Series(firstValue, valueincrement, maxLevel);
  upgradeSettings.radiusCosts = Series(firstCost, costIncrement, std::max(maxLevel, 1) - 1);
}

}  // namespace TheGame::Scripts
