#pragma once

#include <any>
#include <cstdint>

#include "ecs/entity_id.hpp"

namespace Nuvak::Ecs {

/// A queued component add (with an owned copy of the value) or removal (no value).
struct ComponentOperation {
  EntityId entityId;
  std::any componentValue;
  std::int32_t componentId = -1;
};

}  // namespace Nuvak::Ecs
