#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "NavMeshAgent" (repeat calls are harmless).
void registerNavComponents();

}  // namespace plat
