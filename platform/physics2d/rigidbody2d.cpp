/*
 * Holds a body's settings and reports changes to the 2D physics scene, which the component joins
 * when enabled and leaves when disabled or destroyed. The mass, gravity and kinematic setters
 * store the value first and notify the scene only while registered_. Velocity goes straight to the
 * Box2D body when there is one and otherwise waits in velocity_.
 */
#include "platform/physics2d/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "base/log.hpp"
#include "platform/physics2d/physics2d_scene.hpp"

namespace plat {

// The copy starts unregistered, at zero velocity and with a null body_, so two components never
// share one Box2D body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_),
      isKinematic_(other.isKinematic_) {}

Rigidbody2D::~Rigidbody2D() {
  if (registered_) Physics2DScene::instance().remove(*this);
}

void Rigidbody2D::onEnable() { Physics2DScene::instance().add(*this); }
void Rigidbody2D::onDisable() { Physics2DScene::instance().remove(*this); }

void Rigidbody2D::setMass(float mass) {
  // NaN <= 0 is false, so finiteness needs its own test.
  if (!std::isfinite(mass) || mass <= 0.0f) {
    base::Log::error("Rigidbody2D on " + gameObject().name() + ": the mass must be a positive number (got " +
                     std::to_string(mass) + "); it stays " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
  if (registered_) Physics2DScene::instance().changed(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (registered_) Physics2DScene::instance().changed(*this);
}

void Rigidbody2D::setIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (registered_) Physics2DScene::instance().changed(*this);
}

Vector2 Rigidbody2D::velocity() const {
  if (body_ == nullptr) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (body_ == nullptr) return;
  body_->SetLinearVelocity({velocity.x, velocity.y});
  // Box2D does not move a sleeping body, so it is woken.
  body_->SetAwake(true);
}

}  // namespace plat
