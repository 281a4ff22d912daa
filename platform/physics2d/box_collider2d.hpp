#pragma once
// A 2D box collider: size (whole edge lengths) about the offset.

#include "platform/physics2d/collider2d.hpp"

namespace plat {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D&) = default;

  Vector2 size() const { return size_; }
  void setSize(Vector2 size);

  template <class V>
  void fields(V& v) {
    Collider2D::fields(v);
    v("size", size_);
  }

 protected:
  void addShape(b2Body& body, b2FixtureDef& def, Vector2 center, float angle, Vector2 scale) const override;

 private:
  Vector2 size_ = Vector2::one();
};

}  // namespace plat
