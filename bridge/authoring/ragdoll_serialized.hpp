/*
 * Authors a RagdollComp from flat fields of its own rather than the nested value the base offers.
 * Scene data reaches these members through fields, and GetComponentData then copies five of them
 * into a new component. The inherited component member takes no part in this, so a value set there
 * does not reach the entity.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/ragdoll_comp.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// The entity's ragdoll. originalGameObject, ragdollLayer and headRadiusScale are
/// settings of the tool that builds ragdolls; no level code reads them.
class RagdollSerialized : public SerializedComponent<RagdollComp> {
 public:
  plat::Ref<plat::GameObject> originalGameObject;
  std::int32_t ragdollLayer = -1;
  plat::Ref<plat::GameObject> ragdollGameObject;
  std::vector<plat::Ref<plat::Transform>> ragdollBoneTransformRefs;
  std::vector<plat::Ref<plat::Transform>> ragdollBoneTransforms;
  std::vector<plat::Ref<plat::Rigidbody>> ragdollRigidbodies;
  std::vector<plat::Ref<plat::Transform>> ragdollRigidbodyRefs;
  float headRadiusScale = 1.0f;

  // A new reference has to be added both here and in fields to travel from the scene to the
  // entity.
  std::any GetComponentData(Nuvak::Ecs::World& world) override;

  template <class V>
  void fields(V& v) {
    // Names the untyped base, which lists only add.
    SerializedComponent<>::fields(v);
    v("originalGameObject", originalGameObject);
    v("ragdollLayer", ragdollLayer);
    v("ragdollGameObject", ragdollGameObject);
    v("ragdollBoneTransformRefs", ragdollBoneTransformRefs);
    v("ragdollBoneTransforms", ragdollBoneTransforms);
    v("ragdollRigidbodies", ragdollRigidbodies);
    v("ragdollRigidbodyRefs", ragdollRigidbodyRefs);
    v("headRadiusScale", headRadiusScale);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
