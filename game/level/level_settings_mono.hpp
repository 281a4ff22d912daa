#pragma once

#include "game/level/level_settings.hpp"
#include "platform/core/script.hpp"

namespace TheGame::Scripts {

/// Holds the level's settings; one per level scene, found by type.
class LevelSettingsMono : public plat::Script {
 public:
  LevelSettingsMono() = default;
  LevelSettingsMono(const LevelSettingsMono&) = default;

  LevelSettings levelSettings;

  template <class V>
  void fields(V& v) {
    v("levelSettings", levelSettings);
  }
};

}  // namespace TheGame::Scripts
