/*
 * Pairs six component types with registry strings in one call; each string is spelled out by hand
 * next to its template argument, so renaming a class leaves the name that authored data uses
 * unchanged until the string is edited too.
 */
#include "platform/physics/physics_components.hpp"

#include "platform/core/component_type.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace plat {

void registerPhysicsComponents() {
  ComponentRegistry::add<Rigidbody>("Rigidbody");
  ComponentRegistry::add<BoxCollider>("BoxCollider");
  ComponentRegistry::add<SphereCollider>("SphereCollider");
  ComponentRegistry::add<CapsuleCollider>("CapsuleCollider");
  ComponentRegistry::add<MeshCollider>("MeshCollider");
  ComponentRegistry::add<HingeJoint>("HingeJoint");
}

}  // namespace plat
