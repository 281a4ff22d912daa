#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/physics/collider.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Buffers the trigger contacts of its object (and, through forwarders, of
/// its children) until the trigger system turns them into events. A copy starts
/// with empty buffers.
class TriggerMono : public plat::Script {
 public:
  TriggerMono() {
    enteredColliders.reserve(2);
    exitedColliders.reserve(2);
  }
  TriggerMono(const TriggerMono& other) : plat::Script(other) {
    enteredColliders.reserve(2);
    exitedColliders.reserve(2);
  }

  void onTriggerEnter(plat::Collider& other) override { enteredColliders.emplace_back(other); }
  void onTriggerExit(plat::Collider& other) override { exitedColliders.emplace_back(other); }

  std::vector<plat::Ref<plat::Collider>> enteredColliders;
  std::vector<plat::Ref<plat::Collider>> exitedColliders;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
