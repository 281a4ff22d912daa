#pragma once

#include <cstdint>
#include <string>

#include "game/upgrades/table_upgrade.hpp"
#include "game/upgrades/upgrades_data.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

/// More hooks per shooter: "hook", saved as the hook level.
class HookUpgrade final : public TableUpgrade<std::int32_t, UpgradesData::hookValues, UpgradesData::hookCosts,
                                              UpgradesData::maxHookLevel, &PlayerData::HookUpgradeLevel,
                                              &PlayerData::SetHookUpgradeLevel> {
 public:
  std::string GetEventName() override { return "hook"; }
  /// The controller's hookCount becomes the level's value, the level is kept,
  /// and every shooter gets one more hook (CreateHook).
  void Upgrade(Nuvak::Ecs::Entity controller, std::int32_t level) override;

  /// One new hook for every shooter of the controller, in order: made from the
  /// hook template with its nested entities, laid in slot hookCount - 1 beside
  /// the shooter, its rope hung from the gun, its particle effect played, and
  /// appended to the shooter's ropes. In capture mode it carries an activator
  /// of the destruction radius.
  static void CreateHook(Nuvak::Ecs::Entity controller);
};

}  // namespace TheGame::Scripts
