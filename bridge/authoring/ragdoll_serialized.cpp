/*
 * Builds the RagdollComp from the authored references on each call. The members are copied, not
 * moved out, so the authoring object keeps its lists and can be asked again.
 */
#include "bridge/authoring/ragdoll_serialized.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

std::any RagdollSerialized::GetComponentData(Nuvak::Ecs::World&) {
  RagdollComp value;
  value.ragdollGameObject = ragdollGameObject;
  value.ragdollBoneTransforms = ragdollBoneTransforms;
  value.ragdollBoneTransformRefs = ragdollBoneTransformRefs;
  value.ragdollRigidbodies = ragdollRigidbodies;
  value.ragdollRigidbodyRefs = ragdollRigidbodyRefs;
  return std::any(std::move(value));
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
