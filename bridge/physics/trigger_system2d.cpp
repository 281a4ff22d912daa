/*
 * Plugs the 2D trigger types into the same ContactEvents template that the 3D system uses, through
 * the accessors of TriggerEvents2D. PreAwake and PreUpdate must pass the same listPool, since the
 * lists of past events go back to it.
 */
#include "bridge/physics/trigger_system2d.hpp"

#include "bridge/physics/detail/contact_events.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

namespace {

struct TriggerEvents2D {
  using Listener = TriggerComp2D;
  using Enter = TriggerEnteredEventComp2D;
  using Exit = TriggerExitEventComp2D;
  using Mono = TriggerMono2D;
  using Element = plat::Ref<plat::Collider2D>;
  static plat::Ref<TriggerMono2D>& MonoOf(Listener& listener) { return listener.triggerMono; }
  // The buffers are returned by reference so that the caller works on the component's own lists
  // and not on copies; the const overloads below give the same lists for reading only.
  static std::vector<Element>& Entered(TriggerMono2D& mono) { return mono.enteredColliders; }
  static std::vector<Element>& Exited(TriggerMono2D& mono) { return mono.exitedColliders; }
  static const std::vector<Element>& Entered(const TriggerMono2D& mono) { return mono.enteredColliders; }
  static const std::vector<Element>& Exited(const TriggerMono2D& mono) { return mono.exitedColliders; }
  template <class Event>
  static std::vector<Element>& List(Event& event) {
    return event.colliders;
  }
};

using Events = detail::ContactEvents<TriggerEvents2D>;

}  // namespace

void TriggerSystem2D::PreAwake() { Events::RegisterResets(*world, listPool); }

void TriggerSystem2D::PreUpdate() {
  Events::Turn(triggers, triggerEnteredEvents, triggerExitEvents, listPool, newcomers);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
