#pragma once
// The id of event type T: assigned on first use in the process (0, 1, 2, ...),
// then fixed for the run and shared by every event manager.

#include <cstdint>

#include "base/type_name.hpp"
#include "ecs/detail/event_id_counter.hpp"
#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

template <class T>
struct EventId {
  /// Event type ids must stay below this (the event manager's slot count).
  static constexpr std::int32_t Limit = 64;

  static std::int32_t Id() {
    if (epoch != EventIdCounter::epoch) {
      if (EventIdCounter::Counter >= Limit)
        throw EcsException("EventId<" + base::shortTypeName<T>() +
                           ">: a 65th event type; the event manager has " + std::to_string(Limit) + " slots");
      id = EventIdCounter::Counter++;
      epoch = EventIdCounter::epoch;
    }
    return id;
  }

 private:
  static inline std::int32_t id = -1;
  static inline std::int32_t epoch = -1;
};

}  // namespace Nuvak::Ecs
