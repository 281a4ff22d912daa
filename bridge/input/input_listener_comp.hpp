#pragma once

#include "bridge/input/input_data.hpp"
#include "ecs/i_component.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// Receives a copy of each frame's pointer sample while InputSystem runs; keeps
/// the last one otherwise.
struct InputListenerComp : Nuvak::Ecs::IComponent {
  InputData input;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
