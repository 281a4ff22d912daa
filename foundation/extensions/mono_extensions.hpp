#pragma once
// Shorthands on script components.
#include "foundation/extensions/game_object_extensions.hpp"
#include "platform/core/component.hpp"
#include "platform/ui/rect_transform.hpp"

namespace NuvakLib::MonoExtensions {

/// The component's transform as a rectangle transform; null when it is a plain transform.
inline plat::RectTransform* NuvRectTransform(const plat::Component& m) {
  return GameObjectExtensions::NuvRectTransform(m.gameObject());
}

/// Destroys the first T of the component's object at the end of the frame.
template <class T>
void RemoveComponent(const plat::Component& m) {
  GameObjectExtensions::NuvRemoveComponent<T>(m.gameObject());
}

}  // namespace NuvakLib::MonoExtensions
