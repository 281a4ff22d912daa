#pragma once

#include <span>
#include <string_view>

#include "bridge/input/joystick_input_data.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// An on-screen joystick of three UI rectangles: the area a dynamic one may
/// appear in, its base (whose width sets the radius) and the knob.
struct JoystickComp : Nuvak::Ecs::IComponent {
  /// Static: the base stays and a press must begin on it. Dynamic: the base
  /// jumps to where a press begins. DynamicAndFloating: as Dynamic, and the base
  /// is dragged along when the pointer leaves its radius.
  enum class JoystickType { Static = 0, Dynamic = 1, DynamicAndFloating = 2 };
  friend std::span<const std::string_view> fieldEnumNames(JoystickType) {
    static constexpr std::string_view names[] = {"Static", "Dynamic", "DynamicAndFloating"};
    return names;
  }

  plat::Ref<plat::RectTransform> knobContainerContainer;
  plat::Ref<plat::RectTransform> knobContainer;
  plat::Ref<plat::RectTransform> knob;
  JoystickType joystickType = JoystickType::Static;
  /// The joystick's canvas is a screen-space overlay: no camera converts its points.
  bool screenSpaceOverlay = false;
  JoystickInputData joystickInputData;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
