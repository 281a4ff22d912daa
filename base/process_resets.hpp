#pragma once
// The base library's process-wide state in the reset registry (see
// ProcessState): the shared random state returns to that of the start of the
// run.

namespace base {

void registerProcessResets();

}  // namespace base
