#pragma once
// Readable class names for messages and the default names of component types.

#include <string>
#include <typeinfo>

namespace plat {

/// The unqualified class name of a type ("Transform" for plat::Transform).
std::string shortTypeName(const std::type_info& type);

template <class T>
std::string shortTypeName() {
  return shortTypeName(typeid(T));
}

}  // namespace plat
