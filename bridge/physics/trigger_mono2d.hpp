#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/physics2d/collider2d.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Buffers the 2D trigger contacts of its object (and, through forwarders, of
/// its children) until the trigger system turns them into events. A copy starts
/// with empty buffers.
class TriggerMono2D : public plat::Script {
 public:
  TriggerMono2D() {
    enteredColliders.reserve(2);
    exitedColliders.reserve(2);
  }
  TriggerMono2D(const TriggerMono2D& other) : plat::Script(other) {
    enteredColliders.reserve(2);
    exitedColliders.reserve(2);
  }

  void onTriggerEnter2D(plat::Collider2D& other) override { enteredColliders.emplace_back(other); }
  void onTriggerExit2D(plat::Collider2D& other) override { exitedColliders.emplace_back(other); }

  std::vector<plat::Ref<plat::Collider2D>> enteredColliders;
  std::vector<plat::Ref<plat::Collider2D>> exitedColliders;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
