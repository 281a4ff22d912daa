#pragma once
// The gameplay library's process-wide state in the reset registry (see
// base::ProcessState): the cached building and the upgrade tables of the run.
// Registers the bridge's (with those below it) and the shell's resets first. (The shell's
// registerProcessResets already lives in TheGame::Scripts, the namespace both
// libraries share, so this one carries the library's name.)

namespace TheGame::Scripts {

void registerGameProcessResets();

}  // namespace TheGame::Scripts
