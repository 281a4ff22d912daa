#pragma once

#include "bridge/physics/trigger_mono.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// An entity that hears trigger contacts through its buffering component. When the component goes, the
/// buffering component is destroyed.
struct TriggerComp : Nuvak::Ecs::IComponent {
  plat::Ref<TriggerMono> triggerMono;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
