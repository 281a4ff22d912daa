/*
 * Resolves a scene object to the object a reference wants, testing the object itself before its
 * components in index order.
 */
#include "platform/core/ref_type.hpp"

#include "platform/core/game_object.hpp"

namespace plat {

Object* RefType::pick(GameObject& gameObject) const {
  if (accepts(gameObject)) return &gameObject;
  for (int i = 0; i < gameObject.componentCount(); ++i) {
    Component& c = gameObject.componentAt(i);
    if (accepts(c)) return &c;
  }
  return nullptr;
}

}  // namespace plat
