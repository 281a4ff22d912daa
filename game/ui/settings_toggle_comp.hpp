/*
 * Describes one toggle: which setting it stands for, its icon and its two colors, all exposed by
 * name to a visitor.
 */
#pragma once

#include <span>
#include <string_view>

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/color.hpp"
#include "platform/ui/image.hpp"

namespace TheGame::Scripts {

/// A toggle of the pause menu.
struct SettingsToggleComp : Nuvak::Ecs::IComponent {
  enum class SettingsType { Vibration = 0, Sound = 1, Music = 2 };
  /// Authored data names the types.
  friend std::span<const std::string_view> fieldEnumNames(SettingsType) {
    // The position matches the enumerator's value, so index 2 is "Music". A type added to the enum
    // needs its name in the same place.
    static constexpr std::string_view names[] = {"Vibration", "Sound", "Music"};
    return names;
  }

  SettingsType type = SettingsType::Vibration;
  plat::Ref<plat::Image> icon;
  plat::Color enabledColor;
  plat::Color disabledColor;

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("icon", icon);
    v("enabledColor", enabledColor);
    v("disabledColor", disabledColor);
  }
};

}  // namespace TheGame::Scripts
