#pragma once
// What a Ref<T> field may point at, for visitors that resolve or check
// references (a scene reader resolving "#id/child", the clone remapper).

#include <string>
#include <typeinfo>

#include "base/type_name.hpp"

namespace plat {

class Object;
class GameObject;

struct RefType {
  /// The target class's name, for messages.
  std::string (*typeName)();
  /// Whether an object is of the target class.
  bool (*accepts)(const Object& object);

  template <class T>
  static const RefType& of() {
    static const RefType type{&base::shortTypeName<T>,
                              [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
    return type;
  }

  /// The object of this type on a scene object: the object itself, its
  /// transform, or its first component of the type (null when it has none).
  Object* pick(GameObject& gameObject) const;
};

}  // namespace plat
