/*
 * Times one phase at a time with a single shared stopwatch and files the reading under the
 * system's address, so a second StartWatch discards a measurement still in progress.
 */
#include "ecs/debug/system_execution_timer.hpp"

#include <string>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::NuvakEcs {

void SystemExecutionTimer::StartWatch() { watch.restart(); }

void SystemExecutionTimer::StopWatch(const Nuvak::Ecs::System& system, MethodType methodType) {
  watch.stop();
  // NumberOfMethods is the array's size and not a phase; storing at that index would write past
  // the end.
  if (methodType < Awake || methodType >= NumberOfMethods)
    throw Nuvak::Ecs::EcsException("SystemExecutionTimer.StopWatch: method type " +
                                   std::to_string(static_cast<int>(methodType)) +
                                   " is outside Awake..LateUpdate");
  auto [entry, added] = systemExeTimeDic.try_emplace(&system);
  if (added) entry->second.fill(0);
  entry->second[static_cast<std::size_t>(methodType)] = watch.elapsedMilliseconds();
}

}  // namespace Nuvak::NuvakEcs
