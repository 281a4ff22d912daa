#pragma once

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
};

}  // namespace TheGame::Scripts
