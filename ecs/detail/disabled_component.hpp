#pragma once

#include <any>
#include <cstdint>

namespace Nuvak::Ecs {

/// A parked component of an entity: its id and an owned copy of the value.
struct DisabledComponent {
  std::int32_t componentId = -1;
  std::any componentData;
};

}  // namespace Nuvak::Ecs
