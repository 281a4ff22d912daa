/*
 * Relays 3D trigger contacts from one object to a TriggerMono by calling its handlers directly, so
 * they land in the same buffers as the target's own contacts, in order of arrival.
 */
#pragma once

#include "bridge/physics/trigger_mono.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Forwards its object's trigger contacts to triggerMono; drops them once
/// that is gone.
class TriggerChildMono : public plat::Script {
 public:
  TriggerChildMono() = default;
  TriggerChildMono(const TriggerChildMono& other) = default;

  void onTriggerEnter(plat::Collider& other) override {
    if (TriggerMono* target = triggerMono.get()) target->onTriggerEnter(other);
  }
  void onTriggerExit(plat::Collider& other) override {
    if (TriggerMono* target = triggerMono.get()) target->onTriggerExit(other);
  }

  template <class V>
  void fields(V& v) {
    v("triggerMono", triggerMono);
  }

  // Set by AddForwarders, which takes an empty handle here as a forwarder free to be aimed again.
  plat::Ref<TriggerMono> triggerMono;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
