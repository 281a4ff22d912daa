#pragma once

#include <cstdint>
#include <vector>

namespace TheGame::Scripts {

/// The upgrade tables of the run: refilled from the injected UpgradeSettings at
/// every level set-up, each max level the length of its value table.
struct UpgradesData {
  static inline std::int32_t maxHookLevel = 6;
  static inline std::int32_t maxIncomeLevel = 8;
  static inline std::int32_t maxRadiusLevel = 8;
  static inline std::vector<std::int32_t> hookValues;
  static inline std::vector<std::int32_t> hookCosts;
  static inline std::vector<float> incomeValues;
  static inline std::vector<std::int32_t> incomeCosts;
  static inline std::vector<float> radiusValues;
  static inline std::vector<std::int32_t> radiusCosts;

  static void ResetForTests() {
    maxHookLevel = 6;
    maxIncomeLevel = 8;
    maxRadiusLevel = 8;
    hookValues.clear();
    hookCosts.clear();
    incomeValues.clear();
    incomeCosts.clear();
    radiusValues.clear();
    radiusCosts.clear();
  }
};

}  // namespace TheGame::Scripts
