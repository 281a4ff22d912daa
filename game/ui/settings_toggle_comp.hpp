#pragma once

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/color.hpp"
#include "platform/ui/image.hpp"

namespace TheGame::Scripts {

/// A toggle of the pause menu.
struct SettingsToggleComp : Nuvak::Ecs::IComponent {
  enum class SettingsType { Vibration = 0, Sound = 1, Music = 2 };

  SettingsType type = SettingsType::Vibration;
  plat::Ref<plat::Image> icon;
  plat::Color enabledColor;
  plat::Color disabledColor;
};

}  // namespace TheGame::Scripts
