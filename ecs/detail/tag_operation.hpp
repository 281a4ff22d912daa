#pragma once

#include <cstdint>

#include "ecs/entity_id.hpp"

namespace Nuvak::Ecs {

/// A queued tag change: the tag id for an add, its bitwise complement for a removal.
struct TagOperation {
  EntityId entityId;
  std::int32_t tagId = 0;
};

}  // namespace Nuvak::Ecs
