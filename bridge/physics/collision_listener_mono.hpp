#pragma once

#include <vector>

#include "platform/core/script.hpp"
#include "platform/physics/collision.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

namespace detail {
// The engine's collision calls under other names, so that the buffers below can
// carry the calls' own names.
class CollisionReceiver : public plat::Script {
 public:
  void onCollisionEnter(const plat::Collision& collision) final { CollisionEntered(collision); }
  void onCollisionExit(const plat::Collision& collision) final { CollisionExited(collision); }

 protected:
  CollisionReceiver() = default;
  CollisionReceiver(const CollisionReceiver& other) : plat::Script(other) {}
  virtual void CollisionEntered(const plat::Collision& collision) = 0;
  virtual void CollisionExited(const plat::Collision& collision) = 0;
};
}  // namespace detail

/// Buffers the collisions of its object (and, through forwarders, of its
/// children) until the collision system turns them into events. A copy starts
/// with empty buffers.
class CollisionListenerMono : public detail::CollisionReceiver {
 public:
  CollisionListenerMono() {
    onCollisionEnter.reserve(2);
    onCollisionExit.reserve(2);
  }
  CollisionListenerMono(const CollisionListenerMono& other) : detail::CollisionReceiver(other) {
    onCollisionEnter.reserve(2);
    onCollisionExit.reserve(2);
  }

  void CollisionEntered(const plat::Collision& collision) override { onCollisionEnter.push_back(collision); }
  void CollisionExited(const plat::Collision& collision) override { onCollisionExit.push_back(collision); }

  std::vector<plat::Collision> onCollisionEnter;
  std::vector<plat::Collision> onCollisionExit;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
