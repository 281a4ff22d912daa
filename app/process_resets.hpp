#pragma once
// Every library's process-wide state in the reset registry (see
// base::ProcessState): the program's own pieces keep none, so this registers
// the resets of the libraries it wires together.

namespace app {

void registerProcessResets();

}  // namespace app
