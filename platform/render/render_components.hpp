#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "MeshFilter", "MeshRenderer", "LineRenderer", "Camera" and "Light" (repeat calls are harmless).
void registerRenderComponents();

}  // namespace plat
