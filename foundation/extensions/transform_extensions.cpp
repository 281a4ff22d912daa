/*
 * Edits transforms and walks their children. The single-component setters all go through three
 * helpers that read the whole vector, let a callback change part of it and write it back once, for
 * world position, local position and local scale. The searches and walks return non-owning
 * pointers into the live hierarchy, so a result is usable only while those objects exist.
 */
#include "foundation/extensions/transform_extensions.hpp"

#include "platform/core/destroy.hpp"

namespace NuvakLib::TransformExtensions {
namespace {

// The whole recursion shares out, and pushing a child before descending gives the pre-order:
// children A and B, where A has a child A1, come out as A, A1, B.
void CollectDepthFirst(const plat::Transform& transform, std::vector<plat::Transform*>& out) {
  for (int i = 0; i < transform.childCount(); ++i) {
    plat::Transform& child = transform.getChild(i);
    out.push_back(&child);
    CollectDepthFirst(child, out);
  }
}

// Touches the direct children's own active state only; trans itself and deeper descendants are not
// set.
void SetActiveChildren(const plat::Transform& trans, bool active) {
  for (int i = 0; i < trans.childCount(); ++i) trans.getChild(i).gameObject().setActive(active);
}

// The components that set leaves alone are written back as they were read. set has to take the
// vector by reference, or its change would be lost.
template <class Set>
void EditPosition(plat::Transform& t, Set&& set) {
  plat::Vector3 p = t.position();
  set(p);
  t.setPosition(p);
}

// Same read, edit and write-back as EditPosition, but relative to the parent.
template <class Set>
void EditLocalPosition(plat::Transform& t, Set&& set) {
  plat::Vector3 p = t.localPosition();
  set(p);
  t.setLocalPosition(p);
}

// The local scale counterpart of EditPosition.
template <class Set>
void EditLocalScale(plat::Transform& t, Set&& set) {
  plat::Vector3 s = t.localScale();
  set(s);
  t.setLocalScale(s);
}

}  // namespace

// Only the position is in world space: under a parent the object goes to the world origin, yet
// still takes on the parent's rotation and scale. Use NuvResetLocal to line it up with the parent.
void NuvReset(plat::Transform& trans) {
  trans.setPosition(plat::Vector3::zero());
  trans.setLocalRotation(plat::Quaternion::identity());
  trans.setLocalScale(plat::Vector3::one());
}

void NuvResetLocal(plat::Transform& transform) {
  transform.setLocalPosition(plat::Vector3::zero());
  transform.setLocalRotation(plat::Quaternion::identity());
  transform.setLocalScale(plat::Vector3::one());
}

plat::Transform* NuvGetChildByName(const plat::Transform& transform, std::string_view name) {
  return GetChildByNameR(transform, name);
}

// A match deep under the first child wins over a direct child with a later index, because each
// subtree is finished before the next sibling is tested. Names must match exactly, including case.
plat::Transform* GetChildByNameR(const plat::Transform& transform, std::string_view name) {
  for (int i = 0; i < transform.childCount(); ++i) {
    plat::Transform& child = transform.getChild(i);
    if (child.gameObject().name() == name) return &child;
    if (plat::Transform* found = GetChildByNameR(child, name)) return found;
  }
  return nullptr;
}

void NuvDeactivateChildren(const plat::Transform& trans) { SetActiveChildren(trans, false); }
void NuvActivateChildren(const plat::Transform& trans) { SetActiveChildren(trans, true); }

void NuvDestroyChildrenImmediate(const plat::Transform& trans) {
  std::vector<plat::GameObject*> children;
  // Destroying inside this loop could shift the child indices and skip siblings, so the objects
  // are gathered first.
  for (int i = 0; i < trans.childCount(); ++i) children.push_back(&trans.getChild(i).gameObject());
  for (plat::GameObject* child : children) plat::destroyImmediate(child);
}

std::vector<plat::Transform*> NuvGetAllChildDepthFirst(const plat::Transform& transform) {
  std::vector<plat::Transform*> all;
  CollectDepthFirst(transform, all);
  return all;
}

std::vector<plat::Transform*> NuvGetAllChildBreadthFirst(plat::Transform& transform) {
  // The result doubles as the work queue: i marks the next transform to expand while its children
  // are added at the back. size() is read anew on each pass, and indexing stays valid when
  // push_back reallocates, which an iterator would not.
  std::vector<plat::Transform*> all{&transform};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int c = 0; c < all[i]->childCount(); ++c) all.push_back(&all[i]->getChild(c));
  return all;
}

void NuvMoveTowards(plat::Transform& transform, plat::Vector3 targetPos, float distance) {
  transform.setPosition(plat::Vector3::moveTowards(transform.position(), targetPos, distance));
}

void NuvMoveTowardsLocal(plat::Transform& transform, plat::Vector3 targetPos, float distance) {
  transform.setLocalPosition(plat::Vector3::moveTowards(transform.localPosition(), targetPos, distance));
}

void NuvRotateTowards(plat::Transform& transform, plat::Quaternion targetRotation, float angle) {
  transform.setRotation(plat::Quaternion::rotateTowards(transform.rotation(), targetRotation, angle));
}

void NuvRotateTowardsLocal(plat::Transform& transform, plat::Quaternion targetRotation, float angle) {
  transform.setLocalRotation(
      plat::Quaternion::rotateTowards(transform.localRotation(), targetRotation, angle));
}

// The step is measured along the straight line between the two scales. If x has 3 and y has 4
// still to go, the distance is 5, and an amount of 1 adds 0.6 to x and 0.8 to y.
void NuvScaleTowardLocal(plat::Transform& transform, plat::Vector3 targetScale, float amount) {
  transform.setLocalScale(plat::Vector3::moveTowards(transform.localScale(), targetScale, amount));
}

// The callback can capture x by reference because EditPosition runs it before returning; the same
// holds for the setters below.
void NuvSetX(plat::Transform& t, float x) {
  EditPosition(t, [&](plat::Vector3& p) { p.x = x; });
}
void NuvSetY(plat::Transform& t, float y) {
  EditPosition(t, [&](plat::Vector3& p) { p.y = y; });
}
void NuvSetZ(plat::Transform& t, float z) {
  EditPosition(t, [&](plat::Vector3& p) { p.z = z; });
}
void NuvSetXY(plat::Transform& t, float x, float y) {
  EditPosition(t, [&](plat::Vector3& p) { p.x = x, p.y = y; });
}
void NuvSetXY(plat::Transform& t, plat::Vector2 xy) { NuvSetXY(t, xy.x, xy.y); }
void NuvSetXZ(plat::Transform& t, float x, float z) {
  EditPosition(t, [&](plat::Vector3& p) { p.x = x, p.z = z; });
}
void NuvSetYZ(plat::Transform& t, float y, float z) {
  EditPosition(t, [&](plat::Vector3& p) { p.y = y, p.z = z; });
}

// With an unrotated, unscaled parent at world x 10, a local x of 2 puts the object at world x 12.
void NuvSetLocalX(plat::Transform& t, float x) {
  EditLocalPosition(t, [&](plat::Vector3& p) { p.x = x; });
}
void NuvSetLocalY(plat::Transform& t, float y) {
  EditLocalPosition(t, [&](plat::Vector3& p) { p.y = y; });
}
void NuvSetLocalZ(plat::Transform& t, float z) {
  EditLocalPosition(t, [&](plat::Vector3& p) { p.z = z; });
}
void NuvSetLocalXY(plat::Transform& t, float x, float y) {
  EditLocalPosition(t, [&](plat::Vector3& p) { p.x = x, p.y = y; });
}
void NuvSetLocalXY(plat::Transform& t, plat::Vector2 xy) { NuvSetLocalXY(t, xy.x, xy.y); }
void NuvSetLocalXZ(plat::Transform& t, float x, float z) {
  EditLocalPosition(t, [&](plat::Vector3& p) { p.x = x, p.z = z; });
}
void NuvSetLocalYZ(plat::Transform& t, float y, float z) {
  EditLocalPosition(t, [&](plat::Vector3& p) { p.y = y, p.z = z; });
}

// The size seen in the world also depends on the scales of the parents, which these setters do not
// take into account.
void NuvSetLocalScaleX(plat::Transform& t, float x) {
  EditLocalScale(t, [&](plat::Vector3& s) { s.x = x; });
}
void NuvSetLocalScaleY(plat::Transform& t, float y) {
  EditLocalScale(t, [&](plat::Vector3& s) { s.y = y; });
}
void NuvSetLocalScaleZ(plat::Transform& t, float z) {
  EditLocalScale(t, [&](plat::Vector3& s) { s.z = z; });
}
void NuvSetLocalScaleXY(plat::Transform& t, float x, float y) {
  EditLocalScale(t, [&](plat::Vector3& s) { s.x = x, s.y = y; });
}
void NuvSetLocalScaleXY(plat::Transform& t, plat::Vector2 xy) { NuvSetLocalScaleXY(t, xy.x, xy.y); }
void NuvSetLocalScaleXZ(plat::Transform& t, float x, float z) {
  EditLocalScale(t, [&](plat::Vector3& s) { s.x = x, s.z = z; });
}
void NuvSetLocalScaleYZ(plat::Transform& t, float y, float z) {
  EditLocalScale(t, [&](plat::Vector3& s) { s.y = y, s.z = z; });
}

plat::Transform& NuvEmptyChild(plat::Transform& transform, std::string name) {
  plat::Transform& child = plat::GameObject::create(std::move(name)).transform();
  child.setParent(&transform, false);
  // Runs after setParent because a local pose is relative to the parent; reset earlier, it would
  // not be certain to describe the pose under the new one.
  NuvResetLocal(child);
  return child;
}

}  // namespace NuvakLib::TransformExtensions
