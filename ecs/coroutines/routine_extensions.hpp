#pragma once

#include <memory>

#include "ecs/coroutines/coroutine_manager.hpp"

namespace NuvakLib::Coroutines::RoutineExtensions {

/// The owner's StopCoroutine; nothing for a routine that has ended or was stopped.
inline void Stop(const std::shared_ptr<Routine>& routine) {
  if (routine && routine->coroutineManager != nullptr) routine->coroutineManager->StopCoroutine(routine);
}

/// True while the owner still runs the routine.
inline bool IsRunning(const std::shared_ptr<Routine>& routine) {
  return routine && routine->coroutineManager != nullptr;
}

}  // namespace NuvakLib::Coroutines::RoutineExtensions
