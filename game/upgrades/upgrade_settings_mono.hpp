#pragma once

#include <cstdint>

#include "platform/core/script.hpp"
#include "shell/remote/upgrade_settings.hpp"

namespace TheGame::Scripts {

/// The scene's designer object holding the level's upgrade tables.
class UpgradeSettingsMono : public plat::Script {
 public:
  UpgradeSettingsMono() = default;
  UpgradeSettingsMono(const UpgradeSettingsMono&) = default;

  UpgradeSettings upgradeSettings;

  template <class V>
  void fields(V& v) {
    v("upgradeSettings", upgradeSettings);
  }

  // Designer tools: each replaces both tables of its upgrade with maxLevel
  // values, value i = i x valueincrement + firstValue, and maxLevel - 1 prices,
  // price i = firstCost + i x costIncrement. A max level below 1 leaves both
  // tables empty.
  void SetHookUpgrade(std::int32_t firstValue, std::int32_t valueincrement, std::int32_t firstCost,
                      std::int32_t costIncrement, std::int32_t maxLevel);
  void SetIncomeUpgrade(float firstValue, float valueincrement, std::int32_t firstCost,
                        std::int32_t costIncrement, std::int32_t maxLevel);
  void SetRadiusUpgrade(float firstValue, float valueincrement, std::int32_t firstCost,
                        std::int32_t costIncrement, std::int32_t maxLevel);
};

}  // namespace TheGame::Scripts
