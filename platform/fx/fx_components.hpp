#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "ParticleSystem" (repeat calls are harmless).
void registerFxComponents();

}  // namespace plat
