#pragma once

#include <vector>

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics2d/collider2d.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// The 2D colliders that left the entity's 2D triggers since the previous frame, in arrival order; for one
/// frame.
struct TriggerExitEventComp2D : Nuvak::Ecs::IComponent {
  std::vector<plat::Ref<plat::Collider2D>> colliders;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
