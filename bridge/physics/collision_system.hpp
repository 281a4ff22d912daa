#pragma once

#include "bridge/physics/collision_listener_comp.hpp"
#include "bridge/physics/on_collision_enter_event_comp.hpp"
#include "bridge/physics/on_collision_exit_event_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "foundation/collections/list_pool.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Turns buffered collisions into OnCollisionEnterEventComp and OnCollisionExitEventComp at each PreUpdate:
/// the previous frame's events go (their lists back to the pool), then each entity whose buffers hold
/// contacts gets one event per kind with them in arrival order. A removed
/// CollisionListenerComp destroys its CollisionListenerMono.
class CollisionSystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("listeners", listeners);
    v("enterEvents", enterEvents);
    v("exitEvents", exitEvents);
  }
  void PreAwake() override;
  void PreUpdate() override;

  Nuvak::Ecs::Filter<CollisionListenerComp> listeners;
  Nuvak::Ecs::Filter<OnCollisionEnterEventComp> enterEvents;
  Nuvak::Ecs::Filter<OnCollisionExitEventComp> exitEvents;
  NuvakLib::ListPool<plat::Collision> listPool{32, 32};

 private:
  // The listeners given new events in the current PreUpdate (kept for its storage).
  std::vector<std::pair<Nuvak::Ecs::Entity, CollisionListenerMono*>> newcomers;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
