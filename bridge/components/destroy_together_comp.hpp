#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// The entity goes when `entity` is no longer alive (DestroySystem).
struct DestroyTogetherComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity entity;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
