#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "Animator" (repeat calls are harmless).
void registerAnimComponents();

}  // namespace plat
