/*
 * Registers a collider with the 2D scene while it is enabled and passes on setting changes, which
 * the scene applies at its next sync.
 */
#include "platform/physics2d/collider2d.hpp"

#include "platform/physics2d/physics2d_scene.hpp"

namespace plat {

Collider2D::~Collider2D() {
  if (registered_) Physics2DScene::instance().remove(*this);
}

void Collider2D::onEnable() { Physics2DScene::instance().add(*this); }
void Collider2D::onDisable() { Physics2DScene::instance().remove(*this); }

void Collider2D::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider2D::setOffset(Vector2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider2D::shapeChanged() {
  // Unregistered colliders need no mark, because add sets dirty_ itself.
  if (registered_) Physics2DScene::instance().changed(*this);
}

}  // namespace plat
