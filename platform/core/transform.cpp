/*
 * Keeps each transform's local pose as the source of truth and derives a lazily cached world pose
 * from it. Setters of world values convert them into the parent's space, store the local result
 * and call invalidate, which marks the subtree stale; the next world read runs updateWorld to
 * refill the cache from the ancestors down. A stale transform therefore has only stale
 * descendants, and both invalidation walks rely on that to stop early. Parent pointers and child
 * lists mirror each other and must change together.
 */
#include "platform/core/transform.hpp"

#include <algorithm>
#include <string>

#include "base/log.hpp"
#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/platform_error.hpp"

namespace plat {

namespace {

// Componentwise a / b, keeping `fallback` where b is 0.
Vector3 divideScale(Vector3 a, Vector3 b, Vector3 fallback) {
  // A world scale of 6 under a parent scale of 2 gives 3; under 0 no local scale could restore the
  // 6, so the fallback is used.
  return {b.x != 0.0f ? a.x / b.x : fallback.x, b.y != 0.0f ? a.y / b.y : fallback.y,
          b.z != 0.0f ? a.z / b.z : fallback.z};
}

// v / s componentwise, 0 where s is 0 (the inverse of a collapsed axis).
Vector3 inverseScale(Vector3 v, Vector3 s) {
  return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}

}  // namespace

// The cache is not copied: dirty_ starts true, so the clone computes its world values at the first
// read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::updateWorld() const {
  if (!dirty_) return;
  if (parent_ != nullptr) {
    // The parent must be current before its cached fields are read below; the recursion ends at
    // the first clean ancestor or the root.
    parent_->updateWorld();
    localToWorld_ = parent_->localToWorld_ * Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    // The parent's full matrix is applied, so its scale and rotation move the child as well as its
    // translation.
    worldPosition_ = parent_->localToWorld_.multiplyPoint3x4(localPosition_);
    lossyScale_ = Vector3::scale(parent_->lossyScale_, localScale_);
  } else {
    localToWorld_ = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    worldPosition_ = localPosition_;
    lossyScale_ = localScale_;
  }
  dirty_ = false;
}

void Transform::invalidate() {
  // Raised even when already stale: two setLocalPosition calls with no world read between them add
  // 2 here, but at most 1 to each descendant.
  ++changeCount_;
  if (dirty_) return;  // its subtree is already stale
  dirty_ = true;
  for (Transform* child : children_) child->invalidateFromParent();
}

void Transform::invalidateFromParent() {
  // A descendant counts only the change from clean to stale. Its world pose must be read again
  // before a later move of an ancestor can raise the count once more.
  if (dirty_) return;
  dirty_ = true;
  ++changeCount_;
  for (Transform* child : children_) child->invalidateFromParent();
}

Vector3 Transform::position() const {
  updateWorld();
  return worldPosition_;
}

void Transform::setPosition(Vector3 position) {
  localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(position) : position;
  invalidate();
}

Quaternion Transform::rotation() const {
  updateWorld();
  return worldRotation_;
}

void Transform::setRotation(Quaternion rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left to solve for
  // the local one.
  localRotation_ = parent_ != nullptr ? Quaternion::inverse(parent_->rotation()) * rotation : rotation;
  invalidate();
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }

void Transform::setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }

Vector3 Transform::lossyScale() const {
  updateWorld();
  return lossyScale_;
}

void Transform::setPositionAndRotation(Vector3 position, Quaternion rotation) {
  // Both steps convert through the parent alone, so neither depends on the other's result.
  setPosition(position);
  setRotation(rotation);
}

void Transform::setLocalPosition(Vector3 position) {
  localPosition_ = position;
  invalidate();
}

void Transform::setLocalRotation(Quaternion rotation) {
  localRotation_ = rotation;
  invalidate();
}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }

void Transform::setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

void Transform::setLocalScale(Vector3 scale) {
  localScale_ = scale;
  invalidate();
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

// Expects a transform that is not in a child list, and leaves the cache alone; setParent detaches
// first and invalidates afterwards.
void Transform::attach(Transform* parent, int index) {
  parent_ = parent;
  if (parent == nullptr) return;
  // An index of 99 on a parent with 3 children is clamped to 3, which appends.
  auto at = parent->children_.begin() + std::clamp(index, 0, parent->childCount());
  parent->children_.insert(at, this);
}

void Transform::detach() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // Relies on the parent's list holding this transform, as erasing end() is undefined.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // isChildOf counts the transform itself, so this one test covers both cases. A cycle would make
  // the walks up the parent chain endless.
  if (parent != nullptr && parent->isChildOf(*this)) {
    base::Log::error("Transform::setParent: " + gameObject().toString() +
                     " cannot be parented to itself or below");
    return;
  }
  if (parent != nullptr && !parent->alive()) return;
  // The world pose is read while the old parent is still linked; after detach it could no longer
  // be derived.
  Vector3 position = this->position();
  Quaternion rotation = this->rotation();
  Vector3 scale = lossyScale();
  detach();
  attach(parent, parent != nullptr ? parent->childCount() : 0);
  if (worldPositionStays) {
    if (parent != nullptr) {
      localPosition_ = parent->inverseTransformPoint(position);
      localRotation_ = Quaternion::inverse(parent->rotation()) * rotation;
      localScale_ = divideScale(scale, parent->lossyScale(), localScale_);
    } else {
      localPosition_ = position;
      localRotation_ = rotation;
      localScale_ = scale;
    }
  }
  // Needed even when the local values are unchanged, because the world values now derive from
  // another parent.
  invalidate();
  // A transform moved to the root skips this and stays in the scene it was in.
  if (parent != nullptr) detail::Lifecycle::setScene(gameObject(), parent->gameObject().scene());
  detail::Lifecycle::refreshActive(gameObject());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

Transform& Transform::getChild(int index) const {
  if (index < 0 || index >= childCount())
    throw PlatformError("Transform::getChild: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(childCount()) + " children) on " + gameObject().toString());
  return *children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // The target index applies to the list after removal: moving A to 2 in A, B, C leaves B, C, then
  // inserts at the end, giving B, C, A. The pose does not depend on sibling order, so nothing is
  // invalidated.
  siblings.erase(siblings.begin() + siblingIndex());
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Descends one name per pass, taking the first child that matches and never going back to try a
// namesake. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : at->children_)
      if (child->gameObject().name() == name) {
        next = child;
        break;
      }
    if (next == nullptr) return nullptr;
    at = next;
    // For "Gun/RopeEnd" the first pass leaves "RopeEnd" and the second leaves nothing; "Gun/" ends
    // at Gun.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Vector3 Transform::transformPoint(Vector3 point) const {
  return localToWorldMatrix().multiplyPoint3x4(point);
}

Vector3 Transform::transformDirection(Vector3 direction) const { return rotation() * direction; }

Vector3 Transform::transformVector(Vector3 vector) const {
  return localToWorldMatrix().multiplyVector(vector);
}

Vector3 Transform::inverseTransformPoint(Vector3 point) const {
  // Goes from the root down, undoing translation, rotation and scale at each level. With no
  // rotation, local position 1 and scale 2, a parent-space x of 5 becomes (5 - 1) / 2 = 2. A zero
  // scale gives 0 on that axis instead of a division by zero.
  Vector3 p = parent_ != nullptr ? parent_->inverseTransformPoint(point) : point;
  return inverseScale(Quaternion::inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::inverseTransformDirection(Vector3 direction) const {
  return Quaternion::inverse(rotation()) * direction;
}

Vector3 Transform::inverseTransformVector(Vector3 vector) const {
  // As for points, but with no position subtracted, since a vector has no location.
  Vector3 v = parent_ != nullptr ? parent_->inverseTransformVector(vector) : vector;
  return inverseScale(Quaternion::inverse(localRotation_) * v, localScale_);
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  updateWorld();
  return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

void Transform::lookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 direction = worldPosition - position();
  // Looking at its own position leaves the rotation as it is.
  if (direction.sqrMagnitude() < 1e-10f) return;
  setRotation(Quaternion::lookRotation(direction, worldUp));
}

void Transform::lookAt(const Transform& target, Vector3 worldUp) { lookAt(target.position(), worldUp); }

void Transform::rotate(Vector3 eulers, Space relativeTo) {
  Quaternion q = Quaternion::euler(eulers);
  // A factor on the right turns about the transform's own axes, one on the left about the world's.
  if (relativeTo == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self)
    setLocalRotation(localRotation_ * Quaternion::angleAxis(angle, axis));
  else
    setRotation(Quaternion::angleAxis(angle, axis) * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float angle) {
  Quaternion q = Quaternion::angleAxis(angle, axis);
  // Turns the offset from the point: half a turn about y through x = 1 takes x = 3 to -1, as the
  // offset 2 becomes -2.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::translate(Vector3 translation, Space relativeTo) {
  // A Self translation is rotated but not scaled, so its length in world units stays as given.
  setPosition(position() + (relativeTo == Space::Self ? transformDirection(translation) : translation));
}

}  // namespace plat
