#pragma once
// A 2D rigid body: moves its object in the x, y plane (turning about z) with the
// 2D colliders of its object and children. Its pose is written to the transform
// after each step; moving the transform moves the body at the next step.

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/math/vector2.hpp"

class b2Body;

namespace plat {

class Physics2DScene;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  float mass() const { return mass_; }
  /// A mass at or below 0 (or not finite) is logged and ignored.
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  Vector2 velocity() const;
  void setVelocity(Vector2 velocity);

  template <class V>
  void fields(V& v) {
    v("mass", mass_);
    v("gravityScale", gravityScale_);
    v("isKinematic", isKinematic_);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics2DScene;

  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  bool isKinematic_ = false;
  Vector2 velocity_ = Vector2::zero();

  bool registered_ = false;
  bool dirty_ = true;
  b2Body* body_ = nullptr;
  std::uint32_t seenChange_ = 0;
};

}  // namespace plat
