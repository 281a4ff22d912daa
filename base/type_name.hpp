#pragma once
// Readable class names for messages and diagnostic texts.

#include <string>
#include <typeinfo>

namespace base {

/// The unqualified class name of a type ("Transform" for plat::Transform);
/// namespaces inside template arguments are kept.
std::string shortTypeName(const std::type_info& type);

template <class T>
std::string shortTypeName() {
  return shortTypeName(typeid(T));
}

}  // namespace base
