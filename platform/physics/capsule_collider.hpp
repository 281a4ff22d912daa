#pragma once
// A capsule collider about a centre in local space, along the local axis given
// by direction (0 x, 1 y, 2 z). height is the whole length including both caps;
// a height below twice the radius gives a sphere.

#include "platform/physics/collider.hpp"

namespace plat {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider&) = default;

  Vector3 center() const { return center_; }
  void setCenter(Vector3 center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  /// A direction other than 0, 1 or 2 is logged and ignored.
  void setDirection(int direction);

  template <class V>
  void fields(V& v) {
    Collider::fields(v);
    v("center", center_);
    v("radius", radius_);
    v("height", height_);
    v("direction", direction_);
  }

 protected:
  ShapeSpec shapeSpec(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_ = Vector3::zero();
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace plat
