#pragma once

#include <vector>

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/collider.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// The colliders that left the entity's triggers since the previous frame, in arrival order; for one frame.
/// The list is the trigger system's, from its pool.
struct TriggerExitEventComp : Nuvak::Ecs::IComponent {
  std::vector<plat::Ref<plat::Collider>> colliders;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
