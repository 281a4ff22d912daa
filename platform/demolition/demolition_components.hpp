#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "DemolitionRigid" and "DemolitionShatter" (repeat calls are harmless).
void registerDemolitionComponents();

}  // namespace plat
