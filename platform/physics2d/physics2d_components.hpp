#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "Rigidbody2D", "BoxCollider2D" and "CircleCollider2D" (repeat calls are harmless).
void registerPhysics2DComponents();

}  // namespace plat
