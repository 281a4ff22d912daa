#pragma once
// Shorthands on scene objects: rectangle transforms, buttons, layers, children
// and adding or removing components.
#include <string>
#include <vector>

#include "foundation/extensions/transform_extensions.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace NuvakLib::GameObjectExtensions {

/// The object's transform as a rectangle transform; null when it is a plain transform.
plat::RectTransform* NuvRectTransform(const plat::GameObject& go);
/// Disables every button on the object and its active descendants.
void NuvDisableChildButtons(const plat::GameObject& go);
/// Sets the object's layer, then the same on every child, recursively.
void NuvSetLayerApplyToChildren(plat::GameObject& go, int layer);
/// A new empty object called name under the object, with an identity local pose.
plat::GameObject& NuvEmptyChild(plat::GameObject& gameObject, std::string name);

/// The object's T, adding one first when it has none.
template <class T>
T& NuvAddComponentOnce(plat::GameObject& go) {
  if (T* existing = go.getComponent<T>()) return *existing;
  return go.addComponent<T>();
}

template <class T>
std::vector<T*> NuvGetComponentsInChildOnly(plat::GameObject& go) {
  return TransformExtensions::NuvGetComponentsInChildOnly<T>(go.transform());
}

/// Destroys the object's first T at the end of the frame (nothing when it has none).
template <class T>
void NuvRemoveComponent(plat::GameObject& go) {
  if (T* component = go.getComponent<T>()) plat::destroy(component);
}
template <class T>
void NuvRemoveComponentImmediate(plat::GameObject& go) {
  if (T* component = go.getComponent<T>()) plat::destroyImmediate(component);
}
/// Destroys every T of the object at the end of the frame.
template <class T>
void NuvRemoveComponents(plat::GameObject& go) {
  for (T* component : go.getComponents<T>()) plat::destroy(component);
}
template <class T>
void NuvRemoveComponentsImmediate(plat::GameObject& go) {
  for (T* component : go.getComponents<T>()) plat::destroyImmediate(component);
}

}  // namespace NuvakLib::GameObjectExtensions
