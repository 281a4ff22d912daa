/*
 * Links a collider to the physics scene through a record that the scene makes at construction and
 * releases at destruction. Enabling and disabling add and remove the collider; changes and queries
 * reach the scene only while the record is registered.
 */
#include "platform/physics/collider.hpp"

#include "platform/physics/detail/body_record.hpp"
#include "platform/physics/detail/bullet_convert.hpp"
#include "platform/physics/detail/collider_record.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics/rigidbody.hpp"

namespace plat {

Collider::Collider() : record_(PhysicsScene::instance().makeRecord(*this)) {}

// A copy takes the trigger flag but gets its own record, since a record refers back to one
// collider.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), record_(PhysicsScene::instance().makeRecord(*this)) {}

Collider::~Collider() { PhysicsScene::instance().releaseRecord(*this); }

void Collider::onEnable() { PhysicsScene::instance().add(*this); }
void Collider::onDisable() { PhysicsScene::instance().remove(*this); }

void Collider::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::shapeChanged() {
  if (record_->registered) PhysicsScene::instance().shapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!record_->registered) return nullptr;
  // Must run before attached is read, so that pending structure changes are applied.
  PhysicsScene::instance().syncStructure();
  return record_->attached != nullptr ? &record_->attached->body : nullptr;
}

Bounds Collider::bounds() const {
  if (!record_->registered) return Bounds();
  PhysicsScene::instance().syncForQuery();
  const btCollisionShape* shape = record_->shape.shape.get();
  if (shape == nullptr) return Bounds();
  const Transform& t = transform();
  btVector3 min;
  btVector3 max;
  // Scale is already in the shape's size, so only the transformed centre and the rotation are
  // passed.
  shape->getAabb(detail::toBt(t.transformPoint(shapeCenter()), t.rotation()), min, max);
  Bounds b;
  b.setMinMax(detail::fromBt(min), detail::fromBt(max));
  return b;
}

}  // namespace plat
