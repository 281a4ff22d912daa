#pragma once

#include "bridge/physics/trigger_comp2d.hpp"
#include "bridge/physics/trigger_entered_event_comp2d.hpp"
#include "bridge/physics/trigger_exit_event_comp2d.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "foundation/collections/list_pool.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Turns buffered 2D trigger contacts into TriggerEnteredEventComp2D and TriggerExitEventComp2D at each
/// PreUpdate: the previous frame's events go (their lists back to the pool), then each entity whose buffers
/// hold contacts gets one event per kind with them in arrival order. A removed TriggerComp2D destroys its
/// TriggerMono2D.
class TriggerSystem2D : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("triggers", triggers);
    v("triggerEnteredEvents", triggerEnteredEvents);
    v("triggerExitEvents", triggerExitEvents);
  }
  void PreAwake() override;
  void PreUpdate() override;

  Nuvak::Ecs::Filter<TriggerComp2D> triggers;
  Nuvak::Ecs::Filter<TriggerEnteredEventComp2D> triggerEnteredEvents;
  Nuvak::Ecs::Filter<TriggerExitEventComp2D> triggerExitEvents;
  NuvakLib::ListPool<plat::Ref<plat::Collider2D>> listPool{32, 32};

 private:
  // The listeners given new events in the current PreUpdate (kept for its storage).
  std::vector<std::pair<Nuvak::Ecs::Entity, TriggerMono2D*>> newcomers;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
