/*
 * Keeps a circle's radius and turns it into a Box2D fixture on the body it is handed.
 */
#include "platform/physics2d/circle_collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace plat {

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

// The angle is unused because turning a circle about its centre changes nothing.
void CircleCollider2D::addShape(b2Body& body, b2FixtureDef& def, Vector2 center, float, Vector2 scale) const {
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  // Radius 0.5 at scale (2, -4) gives 2.
  circle.m_radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.y));
  def.shape = &circle;
  body.CreateFixture(&def);
}

}  // namespace plat
