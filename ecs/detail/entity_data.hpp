#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/detail/disabled_component.hpp"

namespace Nuvak::Ecs {

class Archetype;

/// The record of one entity slot. The entity's component and tag sets are those
/// of its archetype (empty without one), kept once there rather than per entity.
struct EntityData {
  /// 0 or more while the slot holds a live entity; negative while it is free.
  std::int32_t generationId = 0;
  std::int32_t archetypeIdx = -1;
  /// The archetype holding the entity's row; none until the first component or tag.
  Archetype* archetype = nullptr;
  /// The entity's parked components; none until the first is parked.
  std::unique_ptr<std::vector<DisabledComponent>> disabledComponents;
  /// While queued changes are applied: the entity's entry among the world's pending changes.
  std::int32_t pendingChange = -1;
};

}  // namespace Nuvak::Ecs
