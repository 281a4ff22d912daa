/*
 * Covers a line with capsule colliders, one per segment, under a container object that is created
 * on first use. The capsules form a pool: an update refits existing ones, creates those lacking
 * and switches off the surplus, so the list does not shrink with the line.
 */
#include "foundation/lines/capsule_collider_generator.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/core/game_object.hpp"

namespace Nuvak::LineRenderer3D {
namespace {

constexpr int ZAxis = 2;

void Fit(plat::CapsuleCollider& collider, const PathData& pathData, std::size_t segment, float radius) {
  const plat::Vector3 a = pathData.positions[segment];
  const plat::Vector3 b = pathData.positions[segment + 1];
  collider.setRadius(radius);
  // A segment of length 4 with radius 1 gets height 5, which reaches 0.5 past each end.
  collider.setHeight(pathData.lengths[segment] + radius);
  collider.setDirection(ZAxis);
  plat::Transform& t = collider.transform();
  t.setLocalPosition((a + b) / 2.0f);
  // Turns the local z axis along the segment, which is why the capsule direction must be z.
  t.setLocalRotation(plat::Quaternion::lookRotation(b - a));
}

}  // namespace

void CapsuleColliderGenerator::UpdateCollider(plat::Transform& lineTransform, const PathData& pathData,
                                              const PipeMeshSettings& meshSettings) {
  // Unusable path data leaves the existing colliders as they are.
  if (pathData.positions.size() < 2 || pathData.lengths.size() != pathData.positions.size() - 1) return;
  if (!colliderContainer) {
    plat::Transform& container = plat::GameObject::create("Colliders").transform();
    container.setParent(&lineTransform, false);
    // With an identity local transform, the path positions can serve directly as local positions
    // of the capsules.
    container.setLocalPosition(plat::Vector3::zero());
    container.setLocalRotation(plat::Quaternion::identity());
    container.setLocalScale(plat::Vector3::one());
    colliderContainer = container;
  }
  // Undoes an earlier DisableCollider.
  colliderContainer->gameObject().setActive(true);

  // A capsule destroyed from outside cannot be reused: forget it.
  std::erase_if(colliders, [](const auto& c) { return !c; });

  const std::size_t segments = pathData.positions.size() - 1;
  const float radius = meshSettings.radius;
  const std::size_t reused = std::min(segments, colliders.size());
  for (std::size_t i = 0; i < reused; ++i) {
    Fit(*colliders[i], pathData, i, radius);
    colliders[i]->gameObject().setActive(true);
  }
  for (std::size_t i = reused; i < segments; ++i) {
    plat::GameObject& go = plat::GameObject::create("Collider");
    go.transform().setParent(colliderContainer.get(), false);
    auto& collider = go.addComponent<plat::CapsuleCollider>();
    Fit(collider, pathData, i, radius);
    colliders.emplace_back(collider);
  }
  // Going from 5 segments to 3 switches off the last two, which a longer path later reactivates.
  for (std::size_t i = segments; i < colliders.size(); ++i) colliders[i]->gameObject().setActive(false);
}

void CapsuleColliderGenerator::DisableCollider() {
  // Switches off the container only, so the capsules stay in the list for the next update.
  if (colliderContainer) colliderContainer->gameObject().setActive(false);
}

}  // namespace Nuvak::LineRenderer3D
