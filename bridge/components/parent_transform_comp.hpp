#pragma once

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// Keeps the entity's object at a fixed pose relative to a scene transform (ParentSystem).
struct ParentTransformComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::Transform> parentTransform;
  plat::Vector3 localPosition;
  plat::Quaternion localRotation;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
