#pragma once
// A sphere collider about a centre in local space; the largest axis of the
// world scale sizes the radius.

#include "platform/physics/collider.hpp"

namespace plat {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider&) = default;

  Vector3 center() const { return center_; }
  void setCenter(Vector3 center);
  float radius() const { return radius_; }
  void setRadius(float radius);

  template <class V>
  void fields(V& v) {
    Collider::fields(v);
    v("center", center_);
    v("radius", radius_);
  }

 protected:
  ShapeSpec shapeSpec(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_ = Vector3::zero();
  float radius_ = 0.5f;
};

}  // namespace plat
