/*
 * Applies the shared contact routine to 3D collisions. The traits type tells that routine which
 * components and buffers to use, and the system supplies the filters, the list pool and the
 * scratch storage.
 */
#include "bridge/physics/collision_system.hpp"

#include "bridge/physics/detail/contact_events.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

namespace {

struct CollisionEvents {
  using Listener = CollisionListenerComp;
  using Enter = OnCollisionEnterEventComp;
  using Exit = OnCollisionExitEventComp;
  using Mono = CollisionListenerMono;
  using Element = plat::Collision;
  static plat::Ref<CollisionListenerMono>& MonoOf(Listener& listener) { return listener.listenerMono; }
  static std::vector<Element>& Entered(CollisionListenerMono& mono) { return mono.onCollisionEnter; }
  static std::vector<Element>& Exited(CollisionListenerMono& mono) { return mono.onCollisionExit; }
  // Read-only counterparts of the accessors above, for a listener reached through a const
  // reference.
  static const std::vector<Element>& Entered(const CollisionListenerMono& mono) {
    return mono.onCollisionEnter;
  }
  static const std::vector<Element>& Exited(const CollisionListenerMono& mono) {
    return mono.onCollisionExit;
  }
  // One template serves both event kinds, since each keeps its contacts in a member called
  // collisions.
  template <class Event>
  static std::vector<Element>& List(Event& event) {
    return event.collisions;
  }
};

using Events = detail::ContactEvents<CollisionEvents>;

}  // namespace

// Registered before Awake, where the scene is converted, so the hooks are in place for the
// listeners made there. They hold a reference to listPool.
void CollisionSystem::PreAwake() { Events::RegisterResets(*world, listPool); }

void CollisionSystem::PreUpdate() { Events::Turn(listeners, enterEvents, exitEvents, listPool, newcomers); }

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
