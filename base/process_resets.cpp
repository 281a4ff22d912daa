/*
 * Registers the shared random generator's reset; repeated calls add nothing.
 */
#include "base/process_resets.hpp"

#include "base/process_state.hpp"
#include "base/random.hpp"

namespace base {

void registerProcessResets() { ProcessState::add(Random::resetForTests); }

}  // namespace base
