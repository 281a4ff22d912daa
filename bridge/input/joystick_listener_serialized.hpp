#pragma once

#include <vector>

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/input/joystick_listener_comp.hpp"
#include "bridge/input/joystick_serialized.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// A joystick listener of the joysticks authored on other objects: their
/// entities and a zeroed state each (none when no joystick is listed; then
/// InputSystem binds the scene's only joystick, if there is one).
class JoystickListenerSerialized : public SerializedComponent<JoystickListenerComp> {
 public:
  JoystickListenerSerialized() = default;
  JoystickListenerSerialized(const JoystickListenerSerialized& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("joysticks", joysticks);
  }
  std::any GetComponentData(Nuvak::Ecs::World& world) override;

  std::vector<plat::Ref<JoystickSerialized>> joysticks;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
