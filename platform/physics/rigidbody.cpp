/*
 * Puts a body component's settings, velocities and forces into effect on a Bullet body. Settings
 * live in the component's own fields, while the btRigidBody and its state flags sit in record_,
 * which the constructors get from PhysicsScene and the destructor gives back. Mass and kinematic
 * changes are stored first and then reported to the scene, so the force methods call syncStructure
 * before they touch the Bullet body. Velocities go straight to the Bullet body, whereas poses are
 * read from and written to the transform.
 */
#include "platform/physics/rigidbody.hpp"

#include <cmath>
#include <string>

#include "base/log.hpp"
#include "platform/physics/detail/body_record.hpp"
#include "platform/physics/detail/bullet_convert.hpp"
#include "platform/physics/physics_scene.hpp"

namespace plat {

using detail::fromBt;
using detail::toBt;

namespace {

// NaN and infinities fail in both modes; zero fails when positive is set, so a mass of 0 is
// refused but a drag of 0 is accepted.
bool badValue(float value, bool positive) {
  return !std::isfinite(value) || (positive ? value <= 0.0f : value < 0.0f);
}

}  // namespace

Rigidbody::Rigidbody() : record_(PhysicsScene::instance().makeRecord(*this)) {}

// The settings are copied but the record is not: two bodies sharing one would both release it.
// record_ is declared last, so the other fields are already set when makeRecord receives this
// object.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      filter_(other.filter_),
      record_(PhysicsScene::instance().makeRecord(*this)) {}

Rigidbody::~Rigidbody() { PhysicsScene::instance().releaseRecord(*this); }

void Rigidbody::onEnable() { PhysicsScene::instance().add(*this); }
void Rigidbody::onDisable() { PhysicsScene::instance().remove(*this); }

void Rigidbody::setMass(float mass) {
  if (badValue(mass, true)) {
    base::Log::error("Rigidbody on " + gameObject().name() + ": the mass must be a positive number (got " +
                     std::to_string(mass) + "); it stays " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
  // An unregistered body just keeps the new value in its field.
  if (record_->registered) PhysicsScene::instance().structureChanged(*this);
}

void Rigidbody::setUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (!record_->inWorld) return;
  btRigidBody& rb = *record_->rb;
  // The flag makes Bullet's world skip this body when it hands out gravity; it does not alter the
  // gravity the body already holds, so that is set separately below.
  if (useGravity)
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (!isKinematic_)
    rb.setGravity(useGravity ? toBt(PhysicsScene::instance().gravity()) : btVector3(0, 0, 0));
  // A sleeping body is not integrated, so without this it would hang in place after gravity came
  // back.
  rb.activate(true);
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // A kinematic body's motion comes from its transform, not from a velocity of
  // its own: made dynamic, it starts at rest, as in the engine.
  if (!kinematic) {
    record_->rb->setLinearVelocity(btVector3(0, 0, 0));
    record_->rb->setAngularVelocity(btVector3(0, 0, 0));
  }
  if (record_->registered) PhysicsScene::instance().structureChanged(*this);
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

Vector3 Rigidbody::velocity() const { return fromBt(record_->rb->getLinearVelocity()); }

void Rigidbody::setVelocity(Vector3 velocity) {
  record_->rb->setLinearVelocity(toBt(velocity));
  // Bullet does not move a sleeping body, so a new velocity would have no effect until something
  // woke it.
  record_->rb->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return fromBt(record_->rb->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vector3 velocity) {
  record_->rb->setAngularVelocity(toBt(velocity));
  record_->rb->activate(true);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setPosition(Vector3 position) {
  transform().setPosition(position);
  // Marks the move as a jump; movePosition leaves the flag alone, which is the whole difference
  // between the two.
  record_->teleport = true;
}

void Rigidbody::setRotation(Quaternion rotation) {
  transform().setRotation(rotation);
  record_->teleport = true;
}

void Rigidbody::movePosition(Vector3 position) { transform().setPosition(position); }
void Rigidbody::moveRotation(Quaternion rotation) { transform().setRotation(rotation); }

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  // setMass does not touch the Bullet body itself, and impulses are divided by the mass held
  // there, so pending changes must go in first.
  PhysicsScene::instance().syncStructure();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      record_->rb->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass again: with mass 2, an acceleration of 3 becomes a force of 6
      // and speeds the body up by 3.
      record_->rb->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      record_->rb->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Added directly to the velocity, so the mass plays no part.
      record_->rb->setLinearVelocity(record_->rb->getLinearVelocity() + f);
      break;
  }
  record_->rb->activate(true);
}

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (isKinematic_) return;
  PhysicsScene::instance().syncStructure();
  const btVector3 f = toBt(force);
  // Bullet wants the point relative to the centre of mass, which is the object's origin. A zero
  // arm gives no turn.
  const btVector3 arm = toBt(position - transform().position());
  switch (mode) {
    case ForceMode::Force:
      record_->rb->applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      record_->rb->applyForce(f * mass_, arm);
      break;
    case ForceMode::Impulse:
      record_->rb->applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      // The linear velocity changes by exactly force, as the mass cancels out; the turn still
      // depends on the body's inertia.
      record_->rb->applyImpulse(f * mass_, arm);
      break;
  }
  record_->rb->activate(true);
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic_) return;
  PhysicsScene::instance().syncStructure();
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force:
      record_->rb->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Angular acceleration: the torque that gives it is the world inertia times it.
      record_->rb->applyTorque(record_->rb->getInvInertiaTensorWorld().inverse() * t);
      break;
    case ForceMode::Impulse:
      record_->rb->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      record_->rb->setAngularVelocity(record_->rb->getAngularVelocity() + t);
      break;
  }
  record_->rb->activate(true);
}

void Rigidbody::sleep() {
  // Cleared so that a later wakeUp does not resume the old motion.
  record_->rb->setLinearVelocity(btVector3(0, 0, 0));
  record_->rb->setAngularVelocity(btVector3(0, 0, 0));
  if (!isKinematic_) record_->rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() { record_->rb->activate(true); }

bool Rigidbody::isSleeping() const {
  // inWorld may lag behind a change just made, so the structure is brought up to date before it is
  // read. A body outside the world counts as sleeping.
  if (record_->registered) PhysicsScene::instance().syncStructure();
  return !record_->inWorld || !record_->rb->isActive();
}

void Rigidbody::setCollisionFilter(CollisionFilter filter) {
  filter_ = filter;
  if (record_->registered) PhysicsScene::instance().filterChanged(*this);
}

}  // namespace plat
