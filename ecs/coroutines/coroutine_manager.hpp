#pragma once
// Runs a system's routines: each tick (Update) advances every routine by one
// step, in start order.
//
// A routine that yields a nested routine (an Enumerator) waits until that one
// ends: the innermost running routine takes the step, and when it ends the
// routine that yielded it continues in the same tick. Any other yielded value
// (nullptr, a number, an engine wait object) is a pause of exactly one tick.
// A routine takes its first step at the manager's next tick; one started by a
// routine during a tick takes it later in that tick.

#include <memory>
#include <vector>

#include "base/enumerator.hpp"
#include "ecs/coroutines/routine.hpp"

namespace NuvakLib::Coroutines {

class CoroutineManager {
 public:
  CoroutineManager() = default;
  CoroutineManager(const CoroutineManager&) = delete;
  CoroutineManager& operator=(const CoroutineManager&) = delete;
  ~CoroutineManager();

  /// Appends the routine without stepping it.
  std::shared_ptr<Routine> StartCoroutine(base::Enumerator routine);
  /// Removes the routine (nothing when it is not running here); none of its code runs.
  /// Stopping from inside a step of this manager's routines raises EcsException.
  void StopCoroutine(const std::shared_ptr<Routine>& routine);
  void StopAll();

  /// One tick.
  void Update();

  int Count() const { return static_cast<int>(routines.size()); }
  bool Running() const { return Count() > 0; }

  std::vector<std::shared_ptr<Routine>> routines;

 private:
  static bool NestedStep(base::Enumerator& it);
  void CheckNotTicking(const char* operation) const;
  void Release(Routine& routine) { routine.coroutineManager = nullptr; }

  bool ticking_ = false;
};

}  // namespace NuvakLib::Coroutines
