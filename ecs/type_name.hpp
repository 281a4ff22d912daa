#pragma once
// The simple (namespace-free) name of a type, taken from the compiler's
// function signature text once per type.

#include <string>
#include <string_view>

namespace Nuvak::Ecs {

namespace Detail {
std::string SimpleTypeName(std::string_view signature);
}  // namespace Detail

template <class T>
std::string SimpleTypeName() {
  return Detail::SimpleTypeName(__PRETTY_FUNCTION__);
}

}  // namespace Nuvak::Ecs
