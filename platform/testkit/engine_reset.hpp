#pragma once
// Returns the process to its start state between tests and benchmark runs:
// registers the platform's resets (platform/process_resets.hpp) and runs every
// reset registered so far (base::ProcessState::resetAll), those of the
// libraries above the platform included once they registered theirs.

namespace plat::testkit {

void resetEngine();

}  // namespace plat::testkit
