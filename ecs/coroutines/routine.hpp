#pragma once

#include "base/enumerator.hpp"

namespace NuvakLib::Coroutines {

class CoroutineManager;

/// A running routine and the manager that runs it: the handle StartCoroutine returns.
class Routine {
 public:
  Routine(base::Enumerator routine, CoroutineManager* coroutineManager)
      : routine(std::move(routine)), coroutineManager(coroutineManager) {}

  base::Enumerator routine;
  /// The owner while the routine runs; none once it has ended or was stopped.
  CoroutineManager* coroutineManager;
};

}  // namespace NuvakLib::Coroutines
