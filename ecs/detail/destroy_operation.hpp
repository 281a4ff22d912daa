#pragma once

#include "ecs/entity_id.hpp"

namespace Nuvak::Ecs {

/// A queued destroy.
struct DestroyOperation {
  EntityId entityId;
};

}  // namespace Nuvak::Ecs
