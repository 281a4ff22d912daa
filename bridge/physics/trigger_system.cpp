/*
 * Connects the 3D trigger types to the shared ContactEvents logic. TriggerEvents names the
 * listener, event and buffer types and says how to reach their lists; PreAwake registers the
 * resets with the list pool, and PreUpdate hands the filters, the pool and newcomers to Turn.
 */
#include "bridge/physics/trigger_system.hpp"

#include "bridge/physics/detail/contact_events.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

namespace {

struct TriggerEvents {
  using Listener = TriggerComp;
  using Enter = TriggerEnteredEventComp;
  using Exit = TriggerExitEventComp;
  using Mono = TriggerMono;
  using Element = plat::Ref<plat::Collider>;
  // Returns the handle itself by reference, so the caller can change the one stored in the
  // component.
  static plat::Ref<TriggerMono>& MonoOf(Listener& listener) { return listener.triggerMono; }
  static std::vector<Element>& Entered(TriggerMono& mono) { return mono.enteredColliders; }
  static std::vector<Element>& Exited(TriggerMono& mono) { return mono.exitedColliders; }
  static const std::vector<Element>& Entered(const TriggerMono& mono) { return mono.enteredColliders; }
  static const std::vector<Element>& Exited(const TriggerMono& mono) { return mono.exitedColliders; }
  // One template serves every event type that keeps its list in a member named colliders.
  template <class Event>
  static std::vector<Element>& List(Event& event) {
    return event.colliders;
  }
};

using Events = detail::ContactEvents<TriggerEvents>;

}  // namespace

void TriggerSystem::PreAwake() { Events::RegisterResets(*world, listPool); }

void TriggerSystem::PreUpdate() {
  Events::Turn(triggers, triggerEnteredEvents, triggerExitEvents, listPool, newcomers);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
