#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider",
/// "MeshCollider" and "HingeJoint" (repeat calls are harmless).
void registerPhysicsComponents();

}  // namespace plat
