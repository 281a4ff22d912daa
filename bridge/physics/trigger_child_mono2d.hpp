#pragma once

#include "bridge/physics/trigger_mono2d.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Forwards its object's 2D trigger contacts to triggerMono; drops them once
/// that is gone.
class TriggerChildMono2D : public plat::Script {
 public:
  TriggerChildMono2D() = default;
  TriggerChildMono2D(const TriggerChildMono2D& other) = default;

  void onTriggerEnter2D(plat::Collider2D& other) override {
    if (TriggerMono2D* target = triggerMono.get()) target->onTriggerEnter2D(other);
  }
  void onTriggerExit2D(plat::Collider2D& other) override {
    if (TriggerMono2D* target = triggerMono.get()) target->onTriggerExit2D(other);
  }

  template <class V>
  void fields(V& v) {
    v("triggerMono", triggerMono);
  }

  plat::Ref<TriggerMono2D> triggerMono;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
