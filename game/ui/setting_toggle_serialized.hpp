#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/ui/settings_toggle_comp.hpp"

namespace TheGame::Scripts {

/// Authors a settings toggle of the pause menu (beside its ButtonSerialized).
class SettingToggleSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<SettingsToggleComp> {
 public:
  SettingToggleSerialized() = default;
  SettingToggleSerialized(const SettingToggleSerialized&) = default;
};

}  // namespace TheGame::Scripts
