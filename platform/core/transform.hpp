#pragma once
// The position, rotation and scale of a scene object, relative to its parent
// transform, and the hierarchy itself (parent, ordered children).
//
// World values are cached: reading one after nothing above it moved costs a
// flag test. Moving a transform marks it and its subtree stale and raises their
// change counts, which other libraries (physics) compare to sync from it.
//
// World scale (lossyScale) is the product of the local scales up the chain; under
// rotated, non-uniformly scaled parents it is an approximation, as is usual.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/space.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

class Transform : public Component {
 public:
  Transform() = default;
  /// A copy for a clone: the local pose only, no parent, no children.
  Transform(const Transform& other);
  ~Transform() override;

  // World pose.
  Vector3 position() const;
  void setPosition(Vector3 position);
  Quaternion rotation() const;
  void setRotation(Quaternion rotation);
  Vector3 eulerAngles() const;
  void setEulerAngles(Vector3 degrees);
  Vector3 lossyScale() const;
  void setPositionAndRotation(Vector3 position, Quaternion rotation);

  // Local pose (relative to the parent).
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion rotation);
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(Vector3 degrees);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 scale);

  /// The world directions of the local +z, +x and +y axes.
  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Re-parents (null: to the root). With worldPositionStays the world pose is
  /// kept, else the local pose. Parenting to itself or a descendant is logged and ignored.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Child by index in child order; out of range throws PlatformError.
  Transform& getChild(int index) const;
  int siblingIndex() const;
  /// Moves it among its siblings (clamped to the valid range).
  void setSiblingIndex(int index);
  /// The descendant at a '/'-separated path of child names ("Gun/RopeEnd"), else null.
  Transform* find(std::string_view path) const;
  /// It is `ancestor` or below it.
  bool isChildOf(const Transform& ancestor) const;

  // Conversions between local and world space.
  Vector3 transformPoint(Vector3 point) const;
  /// Rotation only (no scale).
  Vector3 transformDirection(Vector3 direction) const;
  /// Rotation and scale (no translation).
  Vector3 transformVector(Vector3 vector) const;
  Vector3 inverseTransformPoint(Vector3 point) const;
  Vector3 inverseTransformDirection(Vector3 direction) const;
  Vector3 inverseTransformVector(Vector3 vector) const;
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  // Motion.
  /// Turns +z towards the point, keeping +y towards worldUp.
  void lookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void lookAt(const Transform& target, Vector3 worldUp = Vector3::up());
  /// Rotates by Euler angles (z, x, y order) about the local or world axes.
  void rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  /// Rotates the position and rotation about a world axis through a world point.
  void rotateAround(Vector3 point, Vector3 axis, float angle);
  void translate(Vector3 translation, Space relativeTo = Space::Self);

  /// Rises whenever the world pose may have changed since it was last read.
  std::uint32_t changeCount() const { return changeCount_; }

 private:
  friend class GameObject;
  friend class detail::Lifecycle;

  void updateWorld() const;
  void invalidate();
  void invalidateFromParent();
  void attach(Transform* parent, int index);
  void detach();

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // World cache, valid while !dirty_.
  mutable bool dirty_ = true;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 lossyScale_;
  mutable Matrix4x4 localToWorld_;
  std::uint32_t changeCount_ = 0;
};

}  // namespace plat
