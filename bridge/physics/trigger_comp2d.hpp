#pragma once

#include "bridge/physics/trigger_mono2d.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// An entity that hears 2D trigger contacts through its buffering component. When the component goes, the
/// buffering component is destroyed.
struct TriggerComp2D : Nuvak::Ecs::IComponent {
  plat::Ref<TriggerMono2D> triggerMono;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
