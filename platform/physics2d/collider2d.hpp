#pragma once
// The base of the 2D colliders: a shape in the object's x, y plane, about an
// offset, sized by the object's world scale. Without a 2D body on its object or
// an ancestor it is static. It takes part while enabled and active.
//
// A collider's place on its body is fixed when it joins the body (or its shape
// changes). Trigger calls need a dynamic body on at least one side (the 2D engine makes
// no contacts between kinematic and static bodies).

#include <cstdint>

#include "platform/core/behaviour.hpp"
#include "platform/math/vector2.hpp"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace plat {

class Rigidbody2D;
class Physics2DScene;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  Vector2 offset() const { return offset_; }
  void setOffset(Vector2 offset);
  /// The body this collider belongs to, else null (static).
  Rigidbody2D* attachedRigidbody() const { return attached_; }

  template <class V>
  void fields(V& v) {
    v("isTrigger", isTrigger_);
    v("offset", offset_);
  }

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other)
      : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

  /// Adds the shape to the body: centred at `center` in the body's frame, turned by
  /// `angle` radians, at the given world scale.
  virtual void addShape(b2Body& body, b2FixtureDef& def, Vector2 center, float angle,
                        Vector2 scale) const = 0;
  void shapeChanged();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics2DScene;

  bool isTrigger_ = false;
  Vector2 offset_ = Vector2::zero();

  bool registered_ = false;
  bool dirty_ = true;
  std::uint64_t serial_ = 0;
  Rigidbody2D* attached_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  // Its own static body when it has no 2D body.
  b2Body* staticBody_ = nullptr;
  std::uint32_t seenChange_ = 0;
  Vector2 builtScale_;
};

}  // namespace plat
