#pragma once
// Registers the core's process-wide resets (type registry and ids, event ids,
// frame time, engine hooks) with base::ProcessState, so that resetAll()
// returns the core to its state at process start.

namespace Nuvak::Ecs {

void registerProcessResets();

}  // namespace Nuvak::Ecs
