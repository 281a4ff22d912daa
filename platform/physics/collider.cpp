#include "platform/physics/collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/bullet_convert.hpp"
#include "platform/physics/physics_scene.hpp"

namespace plat {

Collider::~Collider() {
  if (registered_) PhysicsScene::instance().remove(*this);
}

void Collider::onEnable() { PhysicsScene::instance().add(*this); }
void Collider::onDisable() { PhysicsScene::instance().remove(*this); }

void Collider::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::shapeChanged() {
  if (registered_) PhysicsScene::instance().shapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!registered_) return nullptr;
  PhysicsScene::instance().syncStructure();
  return attached_;
}

Bounds Collider::bounds() const {
  if (!registered_) return Bounds();
  PhysicsScene::instance().syncForQuery();
  if (shape_.shape == nullptr) return Bounds();
  const Transform& t = transform();
  btVector3 min;
  btVector3 max;
  shape_.shape->getAabb(bullet::toBt(t.transformPoint(shapeCenter()), t.rotation()), min, max);
  Bounds b;
  b.setMinMax(bullet::fromBt(min), bullet::fromBt(max));
  return b;
}

}  // namespace plat
