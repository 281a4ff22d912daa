#pragma once

#include <vector>

#include "ecs/i_component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/force_mode.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// A ragdoll beside an animated skeleton: an inactive object of bones and rigid
/// bodies that takes over the skeleton's pose when activated.
struct RagdollComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::GameObject> ragdollGameObject;
  std::vector<plat::Ref<plat::Transform>> ragdollBoneTransforms;
  /// The skeleton's bones, parallel to ragdollBoneTransforms.
  std::vector<plat::Ref<plat::Transform>> ragdollBoneTransformRefs;
  std::vector<plat::Ref<plat::Rigidbody>> ragdollRigidbodies;
  /// The skeleton's transforms, parallel to ragdollRigidbodies.
  std::vector<plat::Ref<plat::Transform>> ragdollRigidbodyRefs;

  /// Each bone takes the local pose of its skeleton bone, then each rigid body the
  /// world pose of its skeleton transform. Lists of unequal length are paired as
  /// far as both go, and that is logged.
  void SyncTransforms();
  /// SyncTransforms, then the ragdoll leaves its parent (keeping its world pose) and is activated.
  void Activate();
  /// Activate, then the force on every rigid body.
  void Activate(plat::Vector3 force, plat::ForceMode forceMode);
  /// Activate, then the force at the world point on every rigid body.
  void Activate(plat::Vector3 pos, plat::Vector3 force, plat::ForceMode forceMode);
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
