#pragma once
// A 2D circle collider about the offset; the larger of the x and y scales sizes it.

#include "platform/physics2d/collider2d.hpp"

namespace plat {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  CircleCollider2D(const CircleCollider2D&) = default;

  float radius() const { return radius_; }
  void setRadius(float radius);

  template <class V>
  void fields(V& v) {
    Collider2D::fields(v);
    v("radius", radius_);
  }

 protected:
  void addShape(b2Body& body, b2FixtureDef& def, Vector2 center, float angle, Vector2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace plat
