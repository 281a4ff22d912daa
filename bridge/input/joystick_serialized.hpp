#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/input/joystick_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// A joystick from its three rectangles and type. At set-up a non-static
/// joystick's base is hidden until a press; whether its canvas is a
/// screen-space overlay is read from the nearest canvas above the area.
class JoystickSerialized : public SerializedComponent<JoystickComp> {
 public:
  JoystickSerialized() = default;
  JoystickSerialized(const JoystickSerialized& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("knobContainerContainer", knobContainerContainer);
    v("knobContainer", knobContainer);
    v("knob", knob);
    v("joystickType", joystickType);
  }
  std::any GetComponentData(Nuvak::Ecs::World& world) override;

  plat::Ref<plat::RectTransform> knobContainerContainer;
  plat::Ref<plat::RectTransform> knobContainer;
  plat::Ref<plat::RectTransform> knob;
  JoystickComp::JoystickType joystickType = JoystickComp::JoystickType::Static;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
