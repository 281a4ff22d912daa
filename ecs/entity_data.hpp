#pragma once

#include <cstdint>
#include <vector>

#include "ecs/bit_set.hpp"
#include "ecs/disabled_component.hpp"

namespace Nuvak::Ecs {

class Archetype;

/// The record of one entity slot.
struct EntityData {
  /// 0 or more while the slot holds a live entity; negative while it is free.
  std::int32_t generationId = 0;
  /// The archetype holding the entity's row; none until the first component or tag.
  Archetype* archetype = nullptr;
  std::int32_t archetypeIdx = -1;
  BitSet componentBitSet;
  BitSet tagBitSet;
  std::vector<DisabledComponent> disabledComponents;
};

}  // namespace Nuvak::Ecs
