#pragma once
// Cloning scene objects. instantiate deep-copies an object with its whole
// hierarchy: every component (copy-constructed) and so every field value. Then
// each Ref field declared in a component's fields() that points at an object,
// transform or component inside the copied hierarchy is remapped to the clone's
// counterpart; references to anything outside stay as they are.
//
// The clone's root is named after the original followed by "(Clone)"; every
// object keeps its original's active-self flag, tag, layer and hide flags. With a
// parent the clone is placed under it; with a pose it is placed there, both
// before any of its scripts wakes. Awake and onEnable of the clone's active
// components run inside the call; their starts come before their first update.
// A component class that cannot be copied makes the call throw PlatformError
// (nothing is left behind).

#include <concepts>

#include "platform/core/game_object.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace plat {

/// Without a parent the clone is a root at the original's world position and
/// rotation (and its local scale).
GameObject& instantiate(const GameObject& original);
/// Under `parent` (null: a root) with the original's local pose, or with its
/// world pose when instantiateInWorldSpace.
GameObject& instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
/// At a world position and rotation, under `parent` when given.
GameObject& instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

namespace detail {
struct InstantiatePlacement {
  Transform* parent = nullptr;
  bool worldSpace = false;
  bool hasPose = false;
  Vector3 position;
  Quaternion rotation;
};
/// Clones the component's object and returns the clone's counterpart component.
Component& instantiateComponent(const Component& original, const InstantiatePlacement& placement);
}  // namespace detail

/// Clones a component's object; returns the clone's counterpart of the component.
template <class T>
requires std::derived_from<T, Component> T& instantiate(const T& original) {
  detail::InstantiatePlacement p;
  p.worldSpace = true;
  return static_cast<T&>(detail::instantiateComponent(original, p));
}
template <class T>
requires std::derived_from<T, Component> T& instantiate(const T& original, Transform* parent,
                                                        bool instantiateInWorldSpace = false) {
  detail::InstantiatePlacement p;
  p.parent = parent;
  p.worldSpace = instantiateInWorldSpace;
  return static_cast<T&>(detail::instantiateComponent(original, p));
}
template <class T>
requires std::derived_from<T, Component> T& instantiate(const T& original, Vector3 position,
                                                        Quaternion rotation, Transform* parent = nullptr) {
  detail::InstantiatePlacement p;
  p.parent = parent;
  p.hasPose = true;
  p.position = position;
  p.rotation = rotation;
  return static_cast<T&>(detail::instantiateComponent(original, p));
}

}  // namespace plat
