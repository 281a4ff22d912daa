#pragma once
// A box collider: size (whole edge lengths) about a centre, in local space.

#include "platform/physics/collider.hpp"

namespace plat {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;

  Vector3 center() const { return center_; }
  void setCenter(Vector3 center);
  Vector3 size() const { return size_; }
  void setSize(Vector3 size);

  template <class V>
  void fields(V& v) {
    Collider::fields(v);
    v("center", center_);
    v("size", size_);
  }

 protected:
  ShapeSpec shapeSpec(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_ = Vector3::zero();
  Vector3 size_ = Vector3::one();
};

}  // namespace plat
