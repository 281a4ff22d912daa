/*
 * Copies an animated skeleton's current pose onto a separate ragdoll object and switches that
 * object on. The Activate overloads that take a force run the plain Activate first, so the bodies
 * are posed, detached and active before a force reaches them. Skeleton and ragdoll lists are
 * matched by index alone.
 */
#include "bridge/components/ragdoll_comp.hpp"

#include <algorithm>
#include <string>

#include "base/log.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

namespace {

// Returns the shorter length, so 5 bones against 3 references give 3 and indexing stays inside
// both lists. A mismatch is logged on every sync, not just the first.
std::size_t pairedCount(std::size_t a, std::size_t b, const char* what) {
  if (a != b)
    base::Log::error(std::string("RagdollComp.SyncTransforms: ") + std::to_string(a) + " " + what + " but " +
                     std::to_string(b) + " references; the first " + std::to_string(std::min(a, b)) +
                     " are synced");
  return std::min(a, b);
}

}  // namespace

void RagdollComp::SyncTransforms() {
  const std::size_t bones =
      pairedCount(ragdollBoneTransforms.size(), ragdollBoneTransformRefs.size(), "bones");
  for (std::size_t i = 0; i < bones; ++i) {
    const plat::Transform& from = *ragdollBoneTransformRefs[i];
    plat::Transform& to = *ragdollBoneTransforms[i];
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
  }
  // Bodies come after the bones because posing a bone also moves the transforms below it; the
  // world poses written here would otherwise be shifted again.
  const std::size_t bodies =
      pairedCount(ragdollRigidbodies.size(), ragdollRigidbodyRefs.size(), "rigid bodies");
  for (std::size_t i = 0; i < bodies; ++i) {
    const plat::Transform& from = *ragdollRigidbodyRefs[i];
    ragdollRigidbodies[i]->setPosition(from.position());
    ragdollRigidbodies[i]->setRotation(from.rotation());
  }
}

void RagdollComp::Activate() {
  SyncTransforms();
  ragdollGameObject->transform().setParent(nullptr, true);
  ragdollGameObject->setActive(true);
}

void RagdollComp::Activate(plat::Vector3 force, plat::ForceMode forceMode) {
  Activate();
  for (const auto& body : ragdollRigidbodies) body->addForce(force, forceMode);
}

void RagdollComp::Activate(plat::Vector3 pos, plat::Vector3 force, plat::ForceMode forceMode) {
  Activate();
  for (const auto& body : ragdollRigidbodies) body->addForceAtPosition(force, pos, forceMode);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
