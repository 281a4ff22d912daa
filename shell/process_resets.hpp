#pragma once
// The shell's process-wide state returns to its start state through one reset
// registration (see base/process_state.hpp); test fixtures then call
// base::ProcessState::resetAll().

namespace TheGame::Scripts {

void registerProcessResets();

}  // namespace TheGame::Scripts
