#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "MeshFilter", "MeshRenderer", "LineRenderer" and "Camera" (repeat calls are harmless).
void registerRenderComponents();

}  // namespace plat
