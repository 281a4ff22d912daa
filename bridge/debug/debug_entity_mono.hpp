#pragma once

#include "ecs/entity.hpp"
#include "platform/core/script.hpp"

namespace Nuvak::EcsYondraDebug {

/// A debugging script that holds one entity handle; nothing in the program sets or reads it.
class DebugEntityMono : public plat::Script {
 public:
  DebugEntityMono() = default;
  DebugEntityMono(const DebugEntityMono& other) : plat::Script(other), entity(other.entity) {}

  Nuvak::Ecs::Entity entity;
};

}  // namespace Nuvak::EcsYondraDebug
