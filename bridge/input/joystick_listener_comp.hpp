#pragma once

#include <vector>

#include "bridge/input/joystick_input_data.hpp"
#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// Receives each frame the state of its joysticks, one entry per joystick
/// entity; nothing while it has none.
struct JoystickListenerComp : Nuvak::Ecs::IComponent {
  std::vector<Nuvak::Ecs::Entity> joystickEntities;
  std::vector<JoystickInputData> inputs;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
