/*
 * Keeps resets without nulls or duplicates; running them leaves them registered for the next
 * resetAll().
 */
#include "base/process_state.hpp"

#include <algorithm>

namespace base {

void ProcessState::add(Reset reset) {
  if (reset && std::find(resets_.begin(), resets_.end(), reset) == resets_.end()) resets_.push_back(reset);
}

void ProcessState::resetAll() {
  for (Reset reset : resets_) reset();
}

}  // namespace base
