#pragma once

#include <string>

#include "ecs/i_component.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// A name for an entity in diagnostic texts; nothing else reads it.
struct DebugNameComp : Nuvak::Ecs::IComponent {
  std::string name;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
