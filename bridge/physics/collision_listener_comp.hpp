#pragma once

#include "bridge/physics/collision_listener_mono.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// An entity that hears collisions through its buffering component. When the component goes, the buffering
/// component is destroyed.
struct CollisionListenerComp : Nuvak::Ecs::IComponent {
  plat::Ref<CollisionListenerMono> listenerMono;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
