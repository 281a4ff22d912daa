/*
 * Adds the 2D body and the two concrete colliders to the component registry; the abstract
 * Collider2D cannot be created, so it has no entry.
 */
#include "platform/physics2d/physics2d_components.hpp"

#include "platform/core/component_type.hpp"
#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"

namespace plat {

void registerPhysics2DComponents() {
  ComponentRegistry::add<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::add<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::add<CircleCollider2D>("CircleCollider2D");
}

}  // namespace plat
