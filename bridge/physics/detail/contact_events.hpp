#pragma once
// The one routine behind the trigger, 2D trigger and collision systems. A
// Traits type names the listener component, its buffering component, the two
// event components and how to reach their lists.

#include <vector>

#include "ecs/filter.hpp"
#include "ecs/world.hpp"
#include "foundation/collections/list_pool.hpp"
#include "platform/core/destroy.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::detail {

template <class Traits>
class ContactEvents {
 public:
  using Listener = typename Traits::Listener;
  using Enter = typename Traits::Enter;
  using Exit = typename Traits::Exit;
  using Element = typename Traits::Element;
  using Pool = NuvakLib::ListPool<Element>;

  /// The cleanup hooks: a listener that goes destroys its buffering component
  /// (that component only); an event that goes gives its list back to the pool.
  /// The pool must outlive the hooks' use (the system lives as long as its world's level).
  static void RegisterResets(Nuvak::Ecs::World& world, Pool& pool) {
    world.SetCustomReset<Listener>([](Listener& listener) {
      auto& mono = Traits::MonoOf(listener);
      plat::destroy(mono.get());
      mono = nullptr;
    });
    world.SetCustomReset<Enter>([&pool](Enter& event) { pool.Release(std::move(Traits::List(event))); });
    world.SetCustomReset<Exit>([&pool](Exit& event) { pool.Release(std::move(Traits::List(event))); });
  }

  /// Last frame's events go; then every listener whose buffers hold contacts
  /// gets one event per kind with a pooled list of them, in arrival order, and
  /// its buffers are cleared. The events are added empty inside the walk (the
  /// store copies what it queues) and their pooled lists filled once it ended.
  static void Turn(Nuvak::Ecs::Filter<Listener>& listeners, Nuvak::Ecs::Filter<Enter>& enterEvents,
                   Nuvak::Ecs::Filter<Exit>& exitEvents, Pool& pool) {
    enterEvents.template RemoveComponentAll<Enter>();
    exitEvents.template RemoveComponentAll<Exit>();
    bool any = false;
    listeners.ForEach([&any](Nuvak::Ecs::Entity entity, Listener& listener) {
      const auto* mono = Traits::MonoOf(listener).get();
      if (mono == nullptr) return;
      if (!Traits::Entered(*mono).empty()) {
        entity.AddComponent(Enter{});
        any = true;
      }
      if (!Traits::Exited(*mono).empty()) {
        entity.AddComponent(Exit{});
        any = true;
      }
    });
    if (!any) return;
    listeners.ForEach([&pool](Nuvak::Ecs::Entity entity, Listener& listener) {
      auto* mono = Traits::MonoOf(listener).get();
      if (mono == nullptr) return;
      Fill<Enter>(entity, Traits::Entered(*mono), pool);
      Fill<Exit>(entity, Traits::Exited(*mono), pool);
    });
  }

 private:
  template <class Event>
  static void Fill(Nuvak::Ecs::Entity entity, std::vector<Element>& buffer, Pool& pool) {
    if (buffer.empty()) return;
    std::vector<Element>& list = Traits::List(entity.GetComponent<Event>());
    list = pool.Get();
    list.insert(list.end(), buffer.begin(), buffer.end());
    buffer.clear();
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::detail
