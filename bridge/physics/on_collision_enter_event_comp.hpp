#pragma once

#include <vector>

#include "ecs/i_component.hpp"
#include "platform/physics/collision.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// The collisions that began since the previous frame, in arrival order; for one frame. The list is the
/// collision system's, from its pool.
struct OnCollisionEnterEventComp : Nuvak::Ecs::IComponent {
  std::vector<plat::Collision> collisions;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
