#pragma once

#include <cstdint>

namespace Nuvak::Ecs {

/// A slot of the world's entity table and the slot's generation when the handle was issued.
struct EntityId {
  std::int32_t idx = 0;
  std::int32_t generationId = 0;

  bool operator==(const EntityId&) const = default;
};

}  // namespace Nuvak::Ecs
