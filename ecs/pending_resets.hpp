#pragma once
// The columns holding removed values whose reset hooks have not run yet.
//
// A reset hook is user code that may itself create, change or destroy
// entities. Running it in the middle of a row removal would let it see (and
// change) an archetype whose columns disagree on their row count. A column
// therefore parks each removed value and the world runs the hooks once the
// structural change that removed it is complete.

#include <vector>

#include "ecs/i_component_pool.hpp"

namespace Nuvak::Ecs {

class PendingResets {
 public:
  void Add(IComponentPool* pool) { pools_.push_back(pool); }

  /// Runs every parked hook; hooks that park further values are run too.
  void Run() {
    while (!pools_.empty()) {
      IComponentPool* pool = pools_.back();
      pools_.pop_back();
      pool->RunPendingResets();
    }
  }

 private:
  std::vector<IComponentPool*> pools_;
};

}  // namespace Nuvak::Ecs
