#pragma once
// The columns holding removed values whose reset hooks have not run yet.
//
// A reset hook is user code that may itself create, change or destroy
// entities. Running it in the middle of a row removal would let it see (and
// change) an archetype whose columns disagree on their row count. A column
// therefore parks each removed value and the world runs the hooks once the
// structural change that removed it is complete.

#include <cstddef>
#include <vector>

#include "ecs/detail/i_component_pool.hpp"

namespace Nuvak::Ecs {

class PendingResets {
 public:
  void Add(IComponentPool* pool) { pools_.push_back(pool); }

  /// Runs every parked hook, column by column in the order the columns parked
  /// their first value (ascending component id within one change); hooks that
  /// park further values are run too. A nested call continues the same list.
  void Run() {
    while (next_ < pools_.size()) pools_[next_++]->RunPendingResets();
    pools_.clear();
    next_ = 0;
  }

 private:
  std::vector<IComponentPool*> pools_;
  std::size_t next_ = 0;
};

}  // namespace Nuvak::Ecs
