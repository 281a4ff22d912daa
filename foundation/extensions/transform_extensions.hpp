#pragma once
// Shorthands on transforms: resets, child look-ups and walks, moving towards
// targets, and replacing single components of the position or scale.
//
// Walks visit every descendant, active or not; depth-first walks are pre-order
// (each child before its own subtree), children in index order.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"

namespace NuvakLib::TransformExtensions {

/// World position zero, local rotation identity, local scale one.
void NuvReset(plat::Transform& trans);
/// Local position zero, local rotation identity, local scale one.
void NuvResetLocal(plat::Transform& transform);

/// The first descendant called name, depth-first pre-order; null when there is none.
/// The transform itself is not tested.
plat::Transform* NuvGetChildByName(const plat::Transform& transform, std::string_view name);
/// The recursive step of NuvGetChildByName.
plat::Transform* GetChildByNameR(const plat::Transform& transform, std::string_view name);

void NuvDeactivateChildren(const plat::Transform& trans);
void NuvActivateChildren(const plat::Transform& trans);
/// Collects the direct children's objects first, then destroys each at once.
void NuvDestroyChildrenImmediate(const plat::Transform& trans);

/// action(child's object) for every descendant, depth-first; the transform itself is not visited.
template <class Action>
void NuvIterateHierarchyDepthFirst(const plat::Transform& transform, Action&& action) {
  for (int i = 0; i < transform.childCount(); ++i) {
    plat::Transform& child = transform.getChild(i);
    action(child.gameObject());
    NuvIterateHierarchyDepthFirst(child, action);
  }
}

/// action(object) breadth-first from the transform's own object, then level by level.
template <class Action>
void NuvIterateHierarchyBreadthFirst(plat::Transform& transform, Action&& action) {
  std::deque<plat::Transform*> queue{&transform};
  while (!queue.empty()) {
    plat::Transform* current = queue.front();
    queue.pop_front();
    action(current->gameObject());
    for (int i = 0; i < current->childCount(); ++i) queue.push_back(&current->getChild(i));
  }
}

/// Every descendant in depth-first order, without the transform.
std::vector<plat::Transform*> NuvGetAllChildDepthFirst(const plat::Transform& transform);
/// The transform and every descendant in breadth-first order (the transform first).
std::vector<plat::Transform*> NuvGetAllChildBreadthFirst(plat::Transform& transform);

/// The first T of each descendant that has one, breadth-first from the direct children;
/// the transform's own object is not searched.
template <class T>
std::vector<T*> NuvGetComponentsInChildOnly(plat::Transform& transform) {
  std::vector<T*> found;
  std::vector<plat::Transform*> all = NuvGetAllChildBreadthFirst(transform);
  for (std::size_t i = 1; i < all.size(); ++i)
    if (T* component = all[i]->gameObject().getComponent<T>()) found.push_back(component);
  return found;
}

/// Moves the world (or local) position towards targetPos by at most distance.
void NuvMoveTowards(plat::Transform& transform, plat::Vector3 targetPos, float distance);
void NuvMoveTowardsLocal(plat::Transform& transform, plat::Vector3 targetPos, float distance);
/// Turns the world (or local) rotation towards targetRotation by at most angle degrees.
void NuvRotateTowards(plat::Transform& transform, plat::Quaternion targetRotation, float angle);
void NuvRotateTowardsLocal(plat::Transform& transform, plat::Quaternion targetRotation, float angle);
/// Moves the local scale towards targetScale by at most amount (vector distance).
void NuvScaleTowardLocal(plat::Transform& transform, plat::Vector3 targetScale, float amount);

// Replace components of the world position, keeping the others.
void NuvSetX(plat::Transform& transform, float x);
void NuvSetY(plat::Transform& transform, float y);
void NuvSetZ(plat::Transform& transform, float z);
void NuvSetXY(plat::Transform& transform, float x, float y);
void NuvSetXY(plat::Transform& transform, plat::Vector2 xy);
void NuvSetXZ(plat::Transform& transform, float x, float z);
void NuvSetYZ(plat::Transform& transform, float y, float z);

// The same on the local position.
void NuvSetLocalX(plat::Transform& transform, float x);
void NuvSetLocalY(plat::Transform& transform, float y);
void NuvSetLocalZ(plat::Transform& transform, float z);
void NuvSetLocalXY(plat::Transform& transform, float x, float y);
void NuvSetLocalXY(plat::Transform& transform, plat::Vector2 xy);
void NuvSetLocalXZ(plat::Transform& transform, float x, float z);
void NuvSetLocalYZ(plat::Transform& transform, float y, float z);

// The same on the local scale.
void NuvSetLocalScaleX(plat::Transform& transform, float x);
void NuvSetLocalScaleY(plat::Transform& transform, float y);
void NuvSetLocalScaleZ(plat::Transform& transform, float z);
void NuvSetLocalScaleXY(plat::Transform& transform, float x, float y);
void NuvSetLocalScaleXY(plat::Transform& transform, plat::Vector2 xy);
void NuvSetLocalScaleXZ(plat::Transform& transform, float x, float z);
void NuvSetLocalScaleYZ(plat::Transform& transform, float y, float z);

/// A new empty object called name under the transform, with an identity local pose; its transform.
plat::Transform& NuvEmptyChild(plat::Transform& transform, std::string name);

}  // namespace NuvakLib::TransformExtensions
