#pragma once
// One-frame typed events. An event sent now waits until the next
// DispatchEvents, is then visible to every walk of its type until the
// dispatch after that, and is then dropped.
//
//   manager.SendEvent(LevelCompleteEvent{});
//   for (LevelCompleteEvent e : manager.ListenEvent<LevelCompleteEvent>()) { ... }
//
// A walk is valid only while its list is unchanged: a ConsumeEvent of its
// type or a dispatch between two of its steps makes the next step raise
// EcsException.

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/detail/event_id.hpp"
#include "ecs/ecs_exception.hpp"
#include "ecs/i_event.hpp"

namespace Nuvak::Ecs {

template <class T>
concept EventType = std::derived_from<T, IEvent> && std::copyable<T>;

class EventManager {
  struct IEventList {
    virtual ~IEventList() = default;
    virtual void Clear() = 0;
  };
  template <class T>
  struct EventList final : IEventList {
    std::vector<T> events;
    void Clear() override { events.clear(); }
  };

 public:
  static constexpr int MaxNumberOfEvents = EventId<void>::Limit;

  /// The lazy, forward-only sequence returned by ListenEvent.
  template <class T>
  class EventSequence {
   public:
    struct Sentinel {};
    class iterator {
     public:
      iterator(EventManager* manager, int slot)
          : manager_(manager), slot_(slot), version_(manager->versions_[static_cast<std::size_t>(slot)]) {
        list_ = static_cast<EventList<T>*>(manager->events_[static_cast<std::size_t>(slot)].get());
      }
      /// A copy of the current event.
      T operator*() const {
        Check();
        return list_->events[index_];
      }
      iterator& operator++() {
        Check();
        ++index_;
        return *this;
      }
      bool operator==(Sentinel) const { return index_ >= list_->events.size(); }

     private:
      void Check() const {
        if (manager_->versions_[static_cast<std::size_t>(slot_)] != version_)
          throw EcsException("EventManager.ListenEvent<" + base::shortTypeName<T>() +
                             ">: the events changed during the walk (a dispatch or a ConsumeEvent)");
      }
      EventManager* manager_;
      int slot_;
      std::uint32_t version_;
      EventList<T>* list_;
      std::size_t index_ = 0;
    };

    explicit EventSequence(EventManager* manager) : manager_(manager) {}
    /// The first step: takes the type's published list as it is now.
    iterator begin() const { return iterator(manager_, manager_->Slot<T>()); }
    Sentinel end() const { return {}; }

   private:
    EventManager* manager_;
  };

  EventManager() { versions_.fill(0); }

  template <EventType T>
  void SendEvent(T e) {
    const int slot = Slot<T>();
    static_cast<EventList<T>*>(waitingEvents_[static_cast<std::size_t>(slot)].get())
        ->events.push_back(std::move(e));
  }

  /// Reads nothing until its walk starts; any number of walks see the same events.
  template <EventType T>
  EventSequence<T> ListenEvent() {
    return EventSequence<T>(this);
  }

  /// Drops the published events of T until the next dispatch; waiting ones are kept.
  template <EventType T>
  void ConsumeEvent() {
    const int slot = Slot<T>();
    events_[static_cast<std::size_t>(slot)]->Clear();
    ++versions_[static_cast<std::size_t>(slot)];
  }

  /// Publishes the waiting events of every type and drops the previously published ones.
  void DispatchEvents() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(MaxNumberOfEvents); ++i) {
      if (!events_[i]) continue;
      std::swap(events_[i], waitingEvents_[i]);
      waitingEvents_[i]->Clear();
      ++versions_[i];
    }
  }

 private:
  /// The slot of T, with its two lists made on the first use of T in this manager.
  template <class T>
  int Slot() {
    const int slot = EventId<T>::Id();
    if (!events_[static_cast<std::size_t>(slot)]) {
      events_[static_cast<std::size_t>(slot)] = std::make_unique<EventList<T>>();
      waitingEvents_[static_cast<std::size_t>(slot)] = std::make_unique<EventList<T>>();
    }
    return slot;
  }

  std::array<std::unique_ptr<IEventList>, MaxNumberOfEvents> waitingEvents_;
  std::array<std::unique_ptr<IEventList>, MaxNumberOfEvents> events_;
  std::array<std::uint32_t, MaxNumberOfEvents> versions_;
};

}  // namespace Nuvak::Ecs
