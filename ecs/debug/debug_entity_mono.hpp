#pragma once

#include "ecs/entity.hpp"

namespace Nuvak::EcsYondraDebug {

/// A debugging holder of one entity handle; the engine bridge attaches it to scene objects.
class DebugEntityMono {
 public:
  Nuvak::Ecs::Entity entity;
};

}  // namespace Nuvak::EcsYondraDebug
