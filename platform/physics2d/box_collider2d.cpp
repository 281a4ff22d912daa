/*
 * Keeps a box's size and turns it into a Box2D polygon fixture on the body it is handed.
 */
#include "platform/physics2d/box_collider2d.hpp"

#include <box2d/box2d.h>

#include <cmath>

namespace plat {

void BoxCollider2D::setSize(Vector2 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider2D::addShape(b2Body& body, b2FixtureDef& def, Vector2 center, float angle,
                             Vector2 scale) const {
  b2PolygonShape box;
  // SetAsBox takes half lengths: size 2 at scale -3 gives 3.
  box.SetAsBox(std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f, {center.x, center.y},
               angle);
  // Box2D clones the shape, so a local is enough.
  def.shape = &box;
  body.CreateFixture(&def);
}

}  // namespace plat
