#pragma once

#include <cstdint>

namespace Nuvak::Ecs {

class Archetype;

/// The record of one entity slot, 16 bytes. The entity's component and tag sets
/// are those of its archetype (empty without one), kept once there rather than
/// per entity; its parked components sit in the world's table of them.
struct EntityData {
  /// 0 or more while the slot holds a live entity; negative while it is free.
  std::int32_t generationId = 0;
  std::int32_t archetypeIdx = -1;
  /// The archetype holding the entity's row; none until the first component or tag.
  Archetype* archetype = nullptr;
};

}  // namespace Nuvak::Ecs
