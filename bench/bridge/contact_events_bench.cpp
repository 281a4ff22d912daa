// Trigger and collision buffering: each frame the buffering components hear
// 1,000 contacts, spread over 1,000 or 100 entities, and the producer's
// PreUpdate turns them into events, dropping the previous frame's. Args:
// entities hit per frame, and whether the hit entities alternate between two
// sets from frame to frame (every event then goes and another is added,
// moving 2 x entities entities a frame) or are the same each frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bridge/physics/collision_listener_comp.hpp"
#include "bridge/physics/collision_system.hpp"
#include "bridge/physics/trigger_comp.hpp"
#include "bridge/physics/trigger_system.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/type_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace {

using namespace Nuvak::Ecs;
using namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration;

constexpr int kContacts = 1000;

void Register() {
  TypeManager::ResetForTests();
  TypeManager::RegisterComponents<TriggerComp, TriggerEnteredEventComp, TriggerExitEventComp,
                                  CollisionListenerComp, OnCollisionEnterEventComp,
                                  OnCollisionExitEventComp>();
}

// One benchmark for either producer: System, its buffering component Mono and
// listener component, and Hear(mono) delivering one contact.
template <class System, class Mono, class Listener, class Hear>
void Buffering(benchmark::State& state, plat::Ref<Mono> Listener::*mono, Hear hear) {
  plat::testkit::resetEngine();
  Register();
  {
    World world;
    SystemManager manager(world);
    System& system = manager.AddSystem(std::make_unique<System>());
    manager.HandleInjections();
    manager.PreAwake();
    const int entities = static_cast<int>(state.range(0));
    const int sets = state.range(1) != 0 ? 2 : 1;
    std::vector<Mono*> monos;
    for (int i = 0; i < entities * sets; ++i) {
      Mono& added = plat::GameObject::create("Listener").addComponent<Mono>();
      Listener listener;
      listener.*mono = added;
      world.NewEntity().AddComponent(listener);
      monos.push_back(&added);
    }
    int frame = 0;
    for (auto _ : state) {
      const int first = (frame++ % sets) * entities;
      for (int c = 0; c < kContacts; ++c) hear(*monos[static_cast<std::size_t>(first + c % entities)]);
      system.PreUpdate();
    }
    state.counters["per_contact"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kContacts,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  TypeManager::ResetForTests();
  plat::testkit::resetEngine();
}

void BM_TriggerEvents(benchmark::State& state) {
  plat::Ref<plat::Collider> other;
  Buffering<TriggerSystem>(state, &TriggerComp::triggerMono, [&other](TriggerMono& mono) {
    if (!other) other = plat::GameObject::create("Other").addComponent<plat::BoxCollider>();
    mono.onTriggerEnter(*other);
  });
}
BENCHMARK(BM_TriggerEvents)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_CollisionEvents(benchmark::State& state) {
  plat::Collision collision;
  collision.contacts.resize(1);
  Buffering<CollisionSystem>(state, &CollisionListenerComp::listenerMono,
                             [&collision](CollisionListenerMono& mono) {
                               static_cast<plat::Script&>(mono).onCollisionEnter(collision);
                             });
}
BENCHMARK(BM_CollisionEvents)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
