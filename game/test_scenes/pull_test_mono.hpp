#pragma once
// The destruction test scene's driver. When it wakes, every shatter component
// of the scene cuts its wall, the fragments go under the transform of the
// wall's ParentRigidMono.parentRigid (found on the wall or above it; without
// one they stay where the cut put them, logged), and the shattered objects go.
// Each frame: Space demolishes every demolition rigid component; the mouse ray
// on "Destructable" marks its hit, a left press starts a pull of the hit
// fragment (its body, added when missing) towards the camera, held while the
// button is; a right press throws a ball from the camera along the ray. Each
// physics step of a pull adds the force reached so far as a velocity change,
// then grows it by 100 per second.

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/rigidbody.hpp"

class PullTestMono : public plat::Script {
 public:
  PullTestMono() = default;
  PullTestMono(const PullTestMono&) = default;

  plat::Ref<plat::GameObject> ballPrefab;
  plat::Ref<plat::Rigidbody> rb;
  float force = 0.0f;
  bool pull = false;
  plat::Vector3 pullDirection;
  float ballThrowSpeed = 100.0f;

  template <class V>
  void fields(V& v) {
    v("ballPrefab", ballPrefab);
    v("force", force);
    v("ballThrowSpeed", ballThrowSpeed);
  }

 protected:
  void awake() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void ThrowBall(const plat::Transform& camera, plat::Vector3 direction) const;
};
