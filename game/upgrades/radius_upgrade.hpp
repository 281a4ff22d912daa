#pragma once

#include <cstdint>
#include <string>

#include "game/upgrades/table_upgrade.hpp"
#include "game/upgrades/upgrades_data.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

/// A larger destruction radius: "radius", saved as the destruction radius level.
class RadiusUpgrade final
    : public TableUpgrade<float, UpgradesData::radiusValues, UpgradesData::radiusCosts,
                          UpgradesData::maxRadiusLevel, &PlayerData::DestructionRadiusLevel,
                          &PlayerData::SetDestructionRadiusLevel> {
 public:
  std::string GetEventName() override { return "radius"; }
  /// The controller's destructionRadius becomes the level's value, the level is
  /// kept, and the hook graphics grow (EnlargeHooks).
  void Upgrade(Nuvak::Ecs::Entity controller, std::int32_t level) override;

  /// Shooters in order: the new scale is the x scale of the shooter's first hook
  /// graphic plus ropeGrowAmount; past ropeMaxScale this shooter and every later
  /// one keep their size, else all its hook graphics take it uniformly.
  static void EnlargeHooks(Nuvak::Ecs::Entity controller);
};

}  // namespace TheGame::Scripts
