#include "platform/physics/rigidbody.hpp"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <string>

#include "base/log.hpp"
#include "platform/physics/bullet/bullet_convert.hpp"
#include "platform/physics/physics_scene.hpp"

namespace plat {

using bullet::fromBt;
using bullet::toBt;

namespace {

std::unique_ptr<btRigidBody> makeBody() {
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, nullptr);
  auto body = std::make_unique<btRigidBody>(info);
  body->setSleepingThresholds(0.8f, 1.0f);
  return body;
}

bool badValue(float value, bool positive) {
  return !std::isfinite(value) || (positive ? value <= 0.0f : value < 0.0f);
}

}  // namespace

Rigidbody::Rigidbody() : body_(makeBody()) {}

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      filter_(other.filter_),
      body_(makeBody()) {}

Rigidbody::~Rigidbody() {
  if (registered_) PhysicsScene::instance().remove(*this);
}

void Rigidbody::onEnable() { PhysicsScene::instance().add(*this); }
void Rigidbody::onDisable() { PhysicsScene::instance().remove(*this); }

void Rigidbody::setMass(float mass) {
  if (badValue(mass, true)) {
    base::Log::error("Rigidbody on " + gameObject().name() + ": the mass must be a positive number (got " +
                     std::to_string(mass) + "); it stays " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
  if (registered_) PhysicsScene::instance().structureChanged(*this);
}

void Rigidbody::setUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (!inWorld_) return;
  PhysicsScene& scene = PhysicsScene::instance();
  if (useGravity)
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (dynamic()) body_->setGravity(useGravity ? toBt(scene.gravity()) : btVector3(0, 0, 0));
  body_->activate(true);
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (registered_) PhysicsScene::instance().structureChanged(*this);
}

void Rigidbody::setDrag(float drag) {
  if (badValue(drag, false)) {
    base::Log::error("Rigidbody on " + gameObject().name() + ": drag must not be negative");
    return;
  }
  drag_ = drag;
}

void Rigidbody::setAngularDrag(float drag) {
  if (badValue(drag, false)) {
    base::Log::error("Rigidbody on " + gameObject().name() + ": angular drag must not be negative");
    return;
  }
  angularDrag_ = drag;
}

Vector3 Rigidbody::velocity() const { return fromBt(body_->getLinearVelocity()); }

void Rigidbody::setVelocity(Vector3 velocity) {
  body_->setLinearVelocity(toBt(velocity));
  body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return fromBt(body_->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vector3 velocity) {
  body_->setAngularVelocity(toBt(velocity));
  body_->activate(true);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setPosition(Vector3 position) {
  transform().setPosition(position);
  teleport_ = true;
}

void Rigidbody::setRotation(Quaternion rotation) {
  transform().setRotation(rotation);
  teleport_ = true;
}

void Rigidbody::movePosition(Vector3 position) { transform().setPosition(position); }
void Rigidbody::moveRotation(Quaternion rotation) { transform().setRotation(rotation); }

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  PhysicsScene::instance().syncStructure();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body_->setLinearVelocity(body_->getLinearVelocity() + f);
      break;
  }
  body_->activate(true);
}

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (isKinematic_) return;
  PhysicsScene::instance().syncStructure();
  const btVector3 f = toBt(force);
  const btVector3 arm = toBt(position - transform().position());
  switch (mode) {
    case ForceMode::Force:
      body_->applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      body_->applyForce(f * mass_, arm);
      break;
    case ForceMode::Impulse:
      body_->applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body_->applyImpulse(f * mass_, arm);
      break;
  }
  body_->activate(true);
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic_) return;
  PhysicsScene::instance().syncStructure();
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Angular acceleration: the torque that gives it is the world inertia times it.
      body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * t);
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + t);
      break;
  }
  body_->activate(true);
}

void Rigidbody::sleep() {
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  if (!isKinematic_) body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() { body_->activate(true); }

bool Rigidbody::isSleeping() const {
  if (registered_) PhysicsScene::instance().syncStructure();
  return !inWorld_ || !body_->isActive();
}

void Rigidbody::setCollisionFilter(CollisionFilter filter) {
  filter_ = filter;
  if (registered_) PhysicsScene::instance().filterChanged(*this);
}

}  // namespace plat
