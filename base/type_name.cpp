/*
 * Demangles a type's name and cuts off its leading qualifiers, working on the raw name when
 * demangling fails.
 */
#include "base/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace base {

std::string shortTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so the deleter must be free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop the namespaces of the class itself, not those inside template arguments.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    // For "a::B<c::D>" start becomes 3, and the inner "::" at depth 1 is passed over, leaving
    // "B<c::D>".
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace base
