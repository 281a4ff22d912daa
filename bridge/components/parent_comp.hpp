#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// Keeps the entity's object at a fixed pose relative to another entity's (ParentSystem).
struct ParentComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity parentEntity;
  /// In the parent's local space (its scale counts).
  plat::Vector3 localPosition;
  /// Relative to the parent's rotation.
  plat::Quaternion localRotation;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
