#pragma once

#include <cstdint>
#include <string>

#include "game/upgrades/table_upgrade.hpp"
#include "game/upgrades/upgrades_data.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

/// A higher coin multiplier: "income", saved as the income multiplier level.
class IncomeUpgrade final
    : public TableUpgrade<float, UpgradesData::incomeValues, UpgradesData::incomeCosts,
                          UpgradesData::maxIncomeLevel, &PlayerData::IncomeMultiplierLevel,
                          &PlayerData::SetIncomeMultiplierLevel> {
 public:
  std::string GetEventName() override { return "income"; }
  /// The controller's incomeMultiplier becomes the level's value; the level is kept.
  void Upgrade(Nuvak::Ecs::Entity controller, std::int32_t level) override;
};

}  // namespace TheGame::Scripts
