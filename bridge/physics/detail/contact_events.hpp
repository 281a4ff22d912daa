#pragma once
// The one routine behind the trigger, 2D trigger and collision systems. A
// Traits type names the listener component, its buffering component, the two
// event components and how to reach their lists.

#include <iterator>
#include <utility>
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
  using Mono = typename Traits::Mono;
  /// A listener that gets new events, and its buffering component.
  using Pending = std::pair<Nuvak::Ecs::Entity, Mono*>;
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
  /// its buffers are cleared.
  ///
  /// An entity that had an event of a kind and has new contacts of that kind
  /// keeps the event with its list refilled: the same outcome as removing it
  /// and adding a new one, without moving the entity twice. The listeners that
  /// get new events are gathered in `pending` (kept by the caller for its
  /// storage) and given them once the walk has ended.
  static void Turn(Nuvak::Ecs::Filter<Listener>& listeners, Nuvak::Ecs::Filter<Enter>& enterEvents,
                   Nuvak::Ecs::Filter<Exit>& exitEvents, Pool& pool, std::vector<Pending>& pending) {
    Renew<Enter>(
        enterEvents, [](auto& mono) -> auto& { return Traits::Entered(mono); });
    Renew<Exit>(
        exitEvents, [](auto& mono) -> auto& { return Traits::Exited(mono); });
    pending.clear();
    listeners.ForEach([&pending](Nuvak::Ecs::Entity entity, Listener& listener) {
      auto* mono = Traits::MonoOf(listener).get();
      if (mono != nullptr && (!Traits::Entered(*mono).empty() || !Traits::Exited(*mono).empty()))
        pending.push_back({entity, mono});
    });
    for (const auto& [entity, mono] : pending) {
      Add<Enter>(entity, Traits::Entered(*mono), pool);
      Add<Exit>(entity, Traits::Exited(*mono), pool);
    }
  }

 private:
  // Refills each event whose entity has new contacts of its kind; removes the others.
  template <class Event, class BufferOf>
  static void Renew(Nuvak::Ecs::Filter<Event>& events, BufferOf bufferOf) {
    events.ForEach([&bufferOf](Nuvak::Ecs::Entity entity, Event& event) {
      std::vector<Element>* buffer = nullptr;
      if (entity.HasComponent<Listener>())
        if (auto* mono = Traits::MonoOf(entity.GetComponent<Listener>()).get()) buffer = &bufferOf(*mono);
      if (buffer == nullptr || buffer->empty()) {
        entity.RemoveComponent<Event>();
        return;
      }
      std::vector<Element>& list = Traits::List(event);
      list.clear();
      Append(list, *buffer);
    });
  }

  // A new event, its list from the pool. Added empty (the store copies the
  // value it is given) and then filled.
  template <class Event>
  static void Add(Nuvak::Ecs::Entity entity, std::vector<Element>& buffer, Pool& pool) {
    if (buffer.empty()) return;
    entity.AddComponent(Event{});
    std::vector<Element>& list = Traits::List(entity.GetComponent<Event>());
    list = pool.Get();
    Append(list, buffer);
  }

  static void Append(std::vector<Element>& list, std::vector<Element>& buffer) {
    list.insert(list.end(), std::make_move_iterator(buffer.begin()), std::make_move_iterator(buffer.end()));
    buffer.clear();
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::detail
